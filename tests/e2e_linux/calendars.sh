#!/usr/bin/env bash
# The real program's unattended install on a day in January 2027, a bare X11 session:
# with the Labour Code's holidays, a work-day calendar and a source that cannot be read,
# 1 to 8 January are drawn as days off and the worked Saturday as an ordinary day; the
# broken source costs nothing but its line, no window or box shows, and the settings
# file keeps its lines after the tenth.
#   calendars.sh EXE
set -euo pipefail
source "$(dirname "$0")/e2e-lib.sh"
exe=$(realpath "$1")
command -v faketime >/dev/null || { echo "SKIP: faketime is not installed" >&2; exit 77; }
make_run
use_own_display 1024x768x24

# The program's clock on Tuesday 5 January 2027, a day off by law; the clock runs on.
cat >"$RUN/zorvel-on-5-january" <<SCRIPT
#!/bin/sh
exec faketime -f '@2027-01-05 12:00:00' "$exe" "\$@"
SCRIPT
chmod +x "$RUN/zorvel-on-5-january"

# Ordinary days on pure green, weekend days on pure red, both opaque, each day's number
# in its cell's own colour: the wallpaper's pixels of each colour count the cells of each
# class (all cells are of one size).
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\nUID:w16\r\nDTSTAMP:20261201T000000Z\r\nDTSTART;VALUE=DATE:20270116\r\nSUMMARY:Рабочая суббота\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' >"$RUN/work.ics"
settings_with() {
  first_run_settings "01.01.2020" "1 1" |
    sed -e '7s/^-2147483643 12615680 /65280 65280 /' -e '7s/ 16776960 12615680 / 255 255 /' \
        -e '8s/.*/2 0 2 0 2 40 2 0 2 40 2 70\r/' >"$START/SaveCalendar.zorv"
  [ $# -eq 0 ] || printf '%s\r\n' "$@" >>"$START/SaveCalendar.zorv"
}
count_of() { convert "$1" -format %c histogram:info:- | awk -v c="$2" 'index($0, c) {gsub(":", "", $1); n += $1} END {print n + 0}'; }

install_counting() {
  rm -f "$XDG_DATA_HOME"/zorvel/MonPapierPeint*.bmp
  run_until_it_ends "$RUN/zorvel-on-5-january"
  local bmp
  bmp=$(wallpaper_of_screen_size)
  RED=$(count_of "$bmp" '#FF0000') GREEN=$(count_of "$bmp" '#00FF00')
  [ "$RED" -gt 0 ] && [ "$GREEN" -gt 0 ] || fail "no cell of a class: red $RED, green $GREEN"
}

settings_with
install_counting
red_alone=$RED green_alone=$GREEN

later=("Holidays=ru" "Calendar=off $RUN/missing.ics" "Calendar=work $RUN/work.ics" "Unknown=kept as it is")
settings_with "${later[@]}"
install_counting
# January 2027 alone, weeks from Monday: 10 weekend days, 20 ordinary ones, today, and 4
# empty cells before the 1st, drawn as ordinary ones. With the law, 1, 4, 6, 7 and 8
# January join the weekend class (5 January is today); the worked 16 January leaves it:
# 14 and 16 + 4.
# Within 1 %: a column may be a pixel wider than another.
near() { local got=$(($1 * $4)) want=$(($2 * $3)); [ $((got > want ? got - want : want - got)) -le $((want / 100)) ]; }
near "$RED" "$red_alone" 14 10 || fail "weekend-class pixels $RED, without calendars $red_alone: not 14 to 10"
near "$GREEN" "$green_alone" 20 24 || fail "ordinary pixels $GREEN, without calendars $green_alone: not 20 to 24"
# The lines after the tenth come back as they were, the date of this install on line 9.
[ "$(sed -n 9p "$START/SaveCalendar.zorv" | tr -d '\r')" = "0 05.01.2027" ] || fail "line 9: $(sed -n 9p "$START/SaveCalendar.zorv")"
diff <(printf '%s\n' "${later[@]}") <(sed -n '11,$p' "$START/SaveCalendar.zorv" | tr -d '\r') ||
  fail "the lines after the tenth changed"
echo "ok: 1-8 January as days off, the worked Saturday as an ordinary day, the broken source without a box"
