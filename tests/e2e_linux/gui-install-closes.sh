#!/usr/bin/env bash
# Ticking "Закрыть программу после установки" and pressing "Установить" installs the
# calendar, writes the settings with both choices and ends the program.
set -euo pipefail
source "$(dirname "$0")/e2e-lib.sh"
exe=$1
place_tool=$2
require_display
make_run
use_accessibility

launch "$exe"
wait_for_window 'Зорвель \(с изменениями' >/dev/null
click CheckBox2           # "Закрыть программу после установки"
click SpeedButton1        # "Установить"
check_ended_well
wallpaper_of_screen_size >/dev/null
line10=$(sed -n 10p "$START/SaveCalendar.zorv" | tr -d '\r')
[ "$line10" = "0 1" ] || fail "line 10 is '$line10'"
check_install_date_is_today
echo "ok: installed, saved and ended"
