# The events runs of both programs share these: the settings that paint every class of cell
# in a pure colour of its own (see wallpaper-cells.py), and what the wallpaper of 5 January
# 2027, 12:00 in Moscow, must show with new-york-evenings.ics. Sourced, not run.
source "$(dirname "${BASH_SOURCE[0]}")/first-run-settings.sh"
event_fixture=$(dirname "${BASH_SOURCE[0]}")/calendars/fixtures/new-york-evenings.ics
cells_tool=$(dirname "${BASH_SOURCE[0]}")/wallpaper-cells.py

# Ordinary days green, today yellow, weekend days red, weekday names magenta, the title cyan,
# each text in its own background's colour, all opaque; events blue with white text.
# event_settings DATE ANCHOR LINE...: weeks are rows from Monday, no week numbers, the
# calendar at ANCHOR (1 top left, 7 bottom left), then the lines after the tenth.
event_settings() {
  local date=$1 anchor=$2
  shift 2
  first_run_settings "$date" "1 1" "" "0 $anchor 0 0 1 1 0 0 2 0 0 1 10 10 20 10" |
    awk 'NR == 7 { $1 = $2 = 65280; $4 = $5 = 65535; $10 = $11 = 255; $13 = $14 = 16711935; $16 = $17 = 16776960 }
         NR == 8 { $0 = "2 0 2 0 2 0 2 0 2 0 2 0\r" } 1'
  printf '%s\r\n' "EventStyle=16777215 16711680 12632256 2 0" "$@"
}

# In Moscow the New York evenings of Tuesdays are Wednesdays: 6 and 27 January, the 12th's
# excluded, the 19th's moved to Friday 22nd, a Saturday here. The trip covers 8 to 10
# January, its end day not; 22:30 UTC on the 14th is the 15th here; the floating 23:30 of the
# 18th stays on the 18th; the cancelled 29th counts for nothing. Today, the 5th, keeps its look.
expected_days="1:o 2:w 3:w 4:o 5:t 6:e 7:o 8:e 9:e 10:e 11:o 12:o 13:o 14:o 15:e 16:w 17:w 18:e 19:o 20:o 21:o \
22:o 23:e 24:w 25:o 26:o 27:e 28:o 29:o 30:w 31:w"
# Events ahead of that noon, the cancelled one left out.
events_ahead=6

# check_days BMP: fails unless the month's days are in the classes expected.
check_days() {
  local got
  got=$(python3 "$cells_tool" days "$1" 2027 1) || fail "the wallpaper's cells could not be read"
  [ "$got" = "$expected_days" ] || fail "the days' classes differ:
  got  $got
  want $expected_days"
}
# check_agenda BMP LINES below|above LEFT TOP RIGHT BOTTOM
check_agenda() {
  python3 "$cells_tool" agenda "$@" || fail "the agenda of $2 lines $3 the grid is not as it should be"
}
