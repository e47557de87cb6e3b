#!/usr/bin/env bash
# Starts the Windows program without a settings file, ticks "Закрыть программу после
# установки" and presses "Установить": the program must install, write its settings
# with the box ticked and end by itself.
#
# Usage: close-after-install.sh PROGRAM.exe PLACE_TOOL.exe
set -euo pipefail
program=$1
place_tool=$2
source "$(dirname "${BASH_SOURCE[0]}")/e2e-common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/e2e-window.sh"

enter_start_folder
start_program
click CheckBox2
"$wine_run" reg delete 'HKCU\Control Panel\desktop' /v WallPaper /f >/dev/null 2>&1 || true
click SpeedButton1
program_ended || fail "the program is still running after the install"
pid=
no_wine_faults
[ "$(reg_value 'HKCU\Control Panel\desktop' WallPaper)" = 'C:\windows\MonPapierPeint.bmp' ] ||
  fail "the install did not name the wallpaper"
diff <(first_run_settings "$(date +"$date_format")" "0 1") SaveCalendar.zorv || fail "the settings file differs"
echo "installed, saved and ended"
