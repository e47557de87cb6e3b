#!/usr/bin/env bash
# An events calendar on the real wallpaper of the Windows program, started unattended on
# Tuesday 5 January 2027 at noon in Moscow: New York's evenings land on Moscow's next day,
# the excluded and the moved occurrence where they belong, an all-day span, a UTC and a
# floating time, a cancelled event that counts for nothing; and the agenda of the events
# ahead below a calendar at the top, above one at the bottom, or none.
#
# Wine takes the time zone from the host's TZ, and libfaketime sets the clock of the
# program's wine process (the wineserver, already running, keeps the real one).
#
# Usage: events.sh PROGRAM.exe
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/e2e-common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../event-wallpaper.sh"
command -v faketime >/dev/null || { echo "SKIP: faketime is not installed" >&2; exit 77; }

wallpaper=$drive_c/windows/MonPapierPeint.bmp
enter_start_folder_with_scratch
cp "$event_fixture" events.ics
long_ago=$(date -d 2020-01-01 +"$date_format")
today=$(date -d 2027-01-05 +"$date_format")

reg_delete() { "$wine_run" reg delete 'HKCU\Control Panel\desktop' /v WallPaper /f >/dev/null 2>&1 || true; }
# install NAME ANCHOR AGENDA_LINE: an unattended start that must install, stamp the day
# and end by itself without a box; the wallpaper is kept as $scratch/NAME.bmp.
install() {
  local name=$1 anchor=$2 log=$scratch/$1.log
  local later=("Calendar=events $windows_start\\events.ics" "$3")
  event_settings "$long_ago" "$anchor" "${later[@]}" >SaveCalendar.zorv
  rm -f "$wallpaper"
  reg_delete
  set +e
  TZ=Europe/Moscow FAKETIME_DONT_FAKE_MONOTONIC=1 WINEDEBUG=-all,err+seh,trace+win timeout 120 setsid \
    faketime -f '@2027-01-05 12:00:00' "$wine_run" "$program" </dev/null >/dev/null 2>"$log"
  local status=$?
  set -e
  # A message box is a dialog of class #32770 (atom 0x8002).
  ! grep -aqE 'WIN_CreateWindowEx.* #(8002|32770) ' "$log" || fail "$name: a box was made (status $status)"
  [ "$status" = 0 ] || fail "$name: the program did not end by itself with 0 (status $status)"
  no_wine_faults "$log"
  diff <(event_settings "$today" "$anchor" "${later[@]}") SaveCalendar.zorv || fail "$name: settings file differs"
  [ "$(head -c 2 "$wallpaper")" = BM ] || fail "$name: no BMP"
  cp "$wallpaper" "$scratch/$name.bmp"
}

install top 1 "Agenda=1 3"
# No task bar: the work area is the whole screen.
area="0 0 $(identify -format '%w %h' "$scratch/top.bmp")"
check_days "$scratch/top.bmp"
# shellcheck disable=SC2086
check_agenda "$scratch/top.bmp" 3 below $area

install bottom 7 "Agenda=1 10"
check_days "$scratch/bottom.bmp"
# shellcheck disable=SC2086
check_agenda "$scratch/bottom.bmp" "$events_ahead" above $area

install off 1 "Agenda=0 3"
# shellcheck disable=SC2086
check_agenda "$scratch/off.bmp" 0 below $area
echo "ok: the events' days of January in Moscow, 3 agenda lines below, all $events_ahead above, none when off"
