#!/usr/bin/env bash
# A first start shows the window; the menu opens the about window, which Esc leaves
# open and "ВЫХОД" or its close box only close; the main window's close box writes the
# settings and ends the program.
set -euo pipefail
source "$(dirname "$0")/e2e-lib.sh"
exe=$1
send_close=$2
place_tool=$3
require_display
make_run
use_accessibility

launch "$exe"
main=$(wait_for_window 'Зорвель \(с изменениями')

click N1                  # "О программе"
about=$(wait_for_window '^О программе$')
xdotool key Escape
sleep 0.3
xdotool search --onlyvisible --name '^О программе$' >/dev/null || fail "Esc closed the about window"
click Form2.BitBtn1       # "ВЫХОД"
wait_until_hidden "$about"

click N1
about=$(wait_for_window '^О программе$')
"$send_close" "$about"
wait_until_hidden "$about"
kill -0 "$pid" 2>/dev/null || fail "closing the about window ended the program"
[ ! -e "$START/SaveCalendar.zorv" ] || fail "the settings were written before the close"

"$send_close" "$main"
check_ended_well
settings=$(tr -d '\r' <"$START/SaveCalendar.zorv")
expected=$(first_run_settings "$(date +%d.%m.%Y)" "0 0" | tr -d '\r')
[ "$settings" = "$expected" ] || fail "the settings file is
$settings"
echo "ok: closed through the form, settings written"
