#!/usr/bin/env bash
# Starts the Windows program without a settings file and uses its window as a person
# would: ticks "Показывать номера недель", picks another weekday-name form, types a
# margin out of range and leaves the field, presses a position button, chooses a frame,
# picks a colour in the colour dialog and another with an eyedropper, presses "Установить" before and after ticking the
# week numbers, and leaves with "Выход". The wallpaper, the registry value and the
# settings file must show every change.
#
# Usage: edit-settings.sh PROGRAM.exe PLACE_TOOL.exe
set -euo pipefail
program=$1
place_tool=$2
source "$(dirname "${BASH_SOURCE[0]}")/e2e-common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/e2e-window.sh"

wallpaper=$drive_c/windows/MonPapierPeint.bmp
rm -f "$wallpaper"
enter_start_folder
start_program

# An install with the first run's settings, kept to compare.
install
[ -f "$wallpaper" ] || fail "no wallpaper after the first install"
cp "$wallpaper" without-weeks.bmp

click AfficheSemaine
install
cmp -s "$wallpaper" without-weeks.bmp && fail "the week numbers changed nothing in the wallpaper"
[ "$(reg_value 'HKCU\Control Panel\desktop' WallPaper)" = 'C:\windows\MonPapierPeint.bmp' ] ||
  fail "the registry does not name the wallpaper"

click joursemaine 2            # "Начальные буквы"
click MMGauche
xdotool key ctrl+a BackSpace
xdotool type --delay 50 5000
click MMPos1                   # the calendar to the top left: leaves the field too
click EncadreJour
xdotool key Down               # "Узкая рамка" -> "Двойная рамка"

click ShapeJourFonte
# The second basic colour of the second row is pure red; then OK.
click_in_window '^Выбор цвета$' 16 49
click_in_window '^Выбор цвета$' 42 261
wait_for_no_window '^Выбор цвета$' || fail "the colour dialog stayed open"

# The eyedropper of "Число создания"'s background, dragged onto a frame-colour box.
xdotool mousemove $(place_of Image9) mousedown 1
sleep 0.3
xdotool mousemove $(place_of ShapeCadreJour) && sleep 0.2
xdotool mousemove_relative 1 1 && sleep 0.3
xdotool mouseup 1
sleep 0.3

click BitBtn1
program_ended || fail "the program is still running after Выход"
pid=
no_wine_faults

expected=$(first_run_settings "$(date +"$date_format")" "0 0" "" "1 1 0 0 1 1 2 0 2 0 1 1 1000 10 20 10" |
  tr -d '\r' | sed -e '7s/^-2147483643 12615680 12632256 255 65535 /255 12615680 12632256 255 12632256 /' -e '8s/^2 /3 /')
diff <(echo "$expected") <(tr -d '\r' <SaveCalendar.zorv) || fail "the settings file does not hold the changes"
echo "every change is in the settings file; the week numbers are in the wallpaper"
