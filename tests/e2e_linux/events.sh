#!/usr/bin/env bash
# An events calendar on the real wallpaper of Tuesday 5 January 2027 in Moscow, a bare
# X11 session whose panels leave 964 x 724 of the screen: New York's evenings land on
# Moscow's next day, the excluded and the moved occurrence where they belong, an all-day
# span, a UTC and a floating time, a cancelled event that counts for nothing; and the
# agenda of the events ahead below a calendar at the top, above one at the bottom (less the
# lines a panel would cover), or none.
#   events.sh EXE
set -euo pipefail
source "$(dirname "$0")/e2e-lib.sh"
source "$(dirname "$0")/../event-wallpaper.sh"
exe=$(realpath "$1")
command -v faketime >/dev/null || { echo "SKIP: faketime is not installed" >&2; exit 77; }
make_run
use_own_display 1024x768x24
export TZ=Europe/Moscow
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, 964, 724"
area="0 0 964 724"

cat >"$RUN/zorvel-at-noon" <<SCRIPT
#!/bin/sh
exec faketime -f '@2027-01-05 12:00:00' "$exe" "\$@"
SCRIPT
chmod +x "$RUN/zorvel-at-noon"
cp "$event_fixture" "$RUN/events.ics"

# install ANCHOR AGENDA_LINE: an unattended install; prints the wallpaper's path.
install() {
  event_settings 01.01.2020 "$1" "Calendar=events $RUN/events.ics" "$2" >"$START/SaveCalendar.zorv"
  rm -f "$XDG_DATA_HOME"/zorvel/MonPapierPeint*.bmp
  run_until_it_ends "$RUN/zorvel-at-noon" >&2
  [ "$(sed -n 9p "$START/SaveCalendar.zorv" | tr -d '\r')" = "0 05.01.2027" ] || fail "line 9: $(sed -n 9p "$START/SaveCalendar.zorv")"
  wallpaper_of_screen_size
}

bmp=$(install 1 "Agenda=1 3")
check_days "$bmp"
# shellcheck disable=SC2086
check_agenda "$bmp" 3 below $area
if [ -n "${ZORVEL_E2E_KEEP:-}" ]; then cp "$bmp" "$ZORVEL_E2E_KEEP/events-top.bmp"; fi

bmp=$(install 7 "Agenda=1 10")
check_days "$bmp"
# shellcheck disable=SC2086
placed=$(check_agenda "$bmp" "$events_ahead" above $area)

# A panel at the top that starts just below the farthest line's top: that line is left out
# whole, the others stay where they were.
second_top=$(sed 's/.*agenda [^ ]* [0-9]*,\([0-9]*\)\.\..*/\1/' <<<"$placed")
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, $((second_top - 1)), 964, $((724 - second_top + 1))"
bmp=$(install 7 "Agenda=1 10")
kept=$(check_agenda "$bmp" $((events_ahead - 1)) above 0 $((second_top - 1)) 964 724)
[ "$kept" = "$(sed 's/agenda [^ ]* /agenda /' <<<"$placed")" ] || fail "under a panel the lines moved: $kept"
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, 964, 724"

bmp=$(install 1 "Agenda=0 3")
# shellcheck disable=SC2086
check_agenda "$bmp" 0 below $area
echo "ok: the events' days of January in Moscow, 3 agenda lines below, all $events_ahead above, one fewer under a panel, none when off"
