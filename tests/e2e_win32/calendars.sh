#!/usr/bin/env bash
# Days off on the real wallpaper: the Windows program started unattended (both automatic
# options ticked, the last install yesterday), once with no calendar and once with
# Russia's law, a source that cannot be read, an `off` file and a `work` file. Both runs
# must install and end by themselves, no box on the way, and the second must draw the
# law's days off and the off day as weekend days and the work Saturday as an ordinary day.
#
# The ordinary days are painted pure green and the weekend days pure red, with no
# transparency; the cells are of one size, so each colour's pixel count follows its number
# of cells, and the two runs' ratios must be the cells' ratios.
#
# Usage: calendars.sh PROGRAM.exe
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/e2e-common.sh"

wallpaper=$drive_c/windows/MonPapierPeint.bmp
enter_start_folder_with_scratch

year=$(date +%Y)
month=$(date +%m)
today=$((10#$(date +%d)))
days=$(date -d "$year-$month-01 +1 month -1 day" +%d)
weekday() { date -d "$year-$month-$1" +%u; } # 1 = Monday .. 7 = Sunday

# The Labour Code's days off this month: its holidays, and for each one but January's on a
# Saturday or Sunday the next working day after it.
law_holidays() {
  case $((10#$month)) in
    1) echo 1 2 3 4 5 6 7 8 ;;
    2) echo 23 ;;
    3) echo 8 ;;
    5) echo 1 9 ;;
    6) echo 12 ;;
    11) echo 4 ;;
  esac
}
holidays=" $(law_holidays) "
law_off=$holidays
if [ "$((10#$month))" != 1 ]; then
  for h in $holidays; do
    [ "$(weekday "$h")" -ge 6 ] || continue
    d=$((h + 1))
    while [ "$(weekday "$d")" -ge 6 ] || [[ $law_off == *" $d "* ]]; do d=$((d + 1)); done
    law_off="$law_off$d "
  done
fi

# The off day: a weekday that is not today and not off by law; the work day: a Saturday
# that is not today.
off_day= work_day=
for ((d = 1; d <= days; d++)); do
  [ "$d" != "$today" ] || continue
  if [ -z "$off_day" ] && [ "$(weekday "$d")" -le 5 ] && [[ $law_off != *" $d "* ]]; then off_day=$d; fi
  if [ -z "$work_day" ] && [ "$(weekday "$d")" = 6 ]; then work_day=$d; fi
done
ics_date() { printf '%s%s%02d' "$year" "$month" "$1"; }
all_day_event() {
  printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 'PRODID:-//Zorvel e2e//RU' BEGIN:VEVENT \
    "UID:$1@zorvel.test" DTSTAMP:20260101T000000Z "DTSTART;VALUE=DATE:$(ics_date "$2")" \
    "SUMMARY:$1" END:VEVENT END:VCALENDAR
}
all_day_event off "$off_day" >off.ics
all_day_event work "$work_day" >work.ics

# Each class's cells this month; today has its own class, and the empty cells around the
# month are ordinary ones. The week starts on Monday, one week a line.
# expected_cells OFF_DAYS WORK_DAYS: sets red (weekend class) and green (ordinary class).
expected_cells() {
  local blanks lines
  blanks=$(($(weekday 1) - 1))
  lines=$(((blanks + days + 6) / 7))
  red=0 green=$((lines * 7 - days))
  for ((d = 1; d <= days; d++)); do
    if [ "$d" = "$today" ]; then continue; fi
    if [[ $2 == *" $d "* ]]; then
      green=$((green + 1))
    elif [[ $1 == *" $d "* ]] || [ "$(weekday "$d")" -ge 6 ]; then
      red=$((red + 1))
    else
      green=$((green + 1))
    fi
  done
}

# The first run's file with the ordinary days' background pure green (TColor 65280) and the
# weekend days' pure red (255), both opaque, then the lines after the tenth. Their digits
# take their background's colour, since digits of other shapes would cover other counts
# of a cell's pixels; today's digit, red in the first run's file, becomes dark red.
# settings DATE LINE...
settings() {
  first_run_settings "$1" "1 1" |
    awk 'NR == 7 { $1 = $2 = 65280; $4 = 128; $10 = $11 = 255 } NR == 8 { $0 = "2 0 2 0 2 40 2 0 2 40 2 70\r" } 1'
  shift
  if [ $# -gt 0 ]; then printf '%s\r\n' "$@"; fi
}
sources=(Holidays=ru "Calendar=off $windows_start\\missing.ics" "Calendar=off $windows_start\\off.ics"
  "Calendar=work $windows_start\\work.ics")

reg_delete() { "$wine_run" reg delete 'HKCU\Control Panel\desktop' /v WallPaper /f >/dev/null 2>&1 || true; }
# run NAME LINE...: an unattended start on the file with these lines after the tenth; it
# must install, stamp today's date and end by itself without a box. Sets pixels_NAME to
# "RED GREEN", the wallpaper's pure red and pure green pixels.
run() {
  local name=$1 log=$scratch/$1.log
  shift
  settings "$(date -d yesterday +"$date_format")" "$@" >SaveCalendar.zorv
  rm -f "$wallpaper"
  reg_delete
  set +e
  WINEDEBUG=-all,err+seh,trace+win timeout 120 setsid "$wine_run" "$program" </dev/null >/dev/null 2>"$log"
  local status=$?
  set -e
  # A message box is a dialog of class #32770 (atom 0x8002).
  ! grep -aqE 'WIN_CreateWindowEx.* #(8002|32770) ' "$log" || fail "$name: a box was made (status $status)"
  [ "$status" = 0 ] || fail "$name: the program did not end by itself with 0 (status $status)"
  no_wine_faults "$log"
  diff <(settings "$(date +"$date_format")" "$@") SaveCalendar.zorv || fail "$name: settings file differs"
  [ "$(reg_value 'HKCU\Control Panel\desktop' WallPaper)" = 'C:\windows\MonPapierPeint.bmp' ] ||
    fail "$name: no wallpaper set"
  [ "$(head -c 2 "$wallpaper")" = BM ] || fail "$name: no BMP"
  cp "$wallpaper" "$scratch/$name.bmp"
  if [ -n "${ZORVEL_E2E_KEEP:-}" ]; then cp "$wallpaper" "$ZORVEL_E2E_KEEP/calendars-$name.bmp"; fi
  local histogram
  histogram=$(convert "$scratch/$name.bmp" -format %c histogram:info:-)
  count() { grep -F "#$1 " <<<"$histogram" | sed 's/^ *\([0-9]*\):.*/\1/' | head -n 1; }
  printf -v "pixels_$name" '%s %s' "$(count FF0000)" "$(count 00FF00)"
}

run baseline
run sources "${sources[@]}"
read -r red1 green1 <<<"$pixels_baseline"
read -r red2 green2 <<<"$pixels_sources"
[ -n "$red1" ] && [ -n "$green1" ] && [ "$red1" -gt 0 ] && [ "$green1" -gt 0 ] ||
  fail "baseline: no pure red or green on the wallpaper ('$pixels_baseline')"
[ -n "$red2" ] && [ -n "$green2" ] || fail "sources: no pure red or green on the wallpaper ('$pixels_sources')"

expected_cells " " " "
cells1="$red $green"
expected_cells "$law_off$off_day " " $work_day "
cells2="$red $green"
read -r cells_red1 cells_green1 <<<"$cells1"
# within NAME PIXELS2 PIXELS1 CELLS2 CELLS1: the pixels' ratio is the cells' within 1 %.
within() {
  awk -v p2="$2" -v p1="$3" -v c2="$4" -v c1="$5" 'BEGIN {
    got = p2 / p1; want = c2 / c1; d = got - want; if (d < 0) d = -d
    exit !(d <= 0.01 * want) }' ||
    fail "$1: pixels $2 / $3 = $(awk "BEGIN {print $2 / $3}"), cells $4 / $5 = $(awk "BEGIN {print $4 / $5}")"
}
within "weekend class" "$red2" "$red1" "$red" "$cells_red1"
within "ordinary class" "$green2" "$green1" "$green" "$cells_green1"
echo "today $today of $year-$month; law's days off:$law_off off day $off_day, work Saturday $work_day"
echo "weekend cells $cells_red1 -> $red (pixels $red1 -> $red2), ordinary cells $cells_green1 -> $green (pixels $green1 -> $green2)"
