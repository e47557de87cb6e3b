#!/usr/bin/env bash
# Chooses a background picture through the picture dialog of the Windows program: the
# dialog's pane previews the file selected, the window's preview shows the picture
# chosen and the next install lays it on the wallpaper. Then a file that is no
# picture: the error box tells so and the preview keeps the old picture.
#
# Usage: choose-picture.sh PROGRAM.exe PLACE_TOOL.exe [KIND]   (KIND: bmp, the default,
# or png)
set -euo pipefail
program=$1
place_tool=$2
kind=${3:-bmp}
source "$(dirname "${BASH_SOURCE[0]}")/e2e-common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/e2e-window.sh"

wallpaper=$drive_c/windows/MonPapierPeint.bmp
enter_start_folder
case $kind in
  bmp) convert -size 64x48 xc:'#00ff00' BMP3:green.bmp ;;
  png) convert -size 64x48 xc:'#00ff00' PNG24:green.png ;;
  *) fail "unknown kind $kind" ;;
esac
echo "no picture in here" >broken.bmp

choose() {
  click SpeedButton6
  wait_for_window '^Открыть$' >/dev/null || fail "the picture dialog never showed"
  xdotool type --delay 20 "$windows_start\\$1"
  xdotool key Return
  wait_for_no_window '^Открыть$' || fail "the picture dialog stayed open"
  sleep 0.5
}

# The dialog's list holds broken.bmp, then the green picture; its preview pane is at the right.
pane_colour() {
  local window
  window=$(wait_for_window '^Открыть$') || fail "the picture dialog never showed"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  screen_colour_at $((X + WIDTH - 110)) $((Y + 100))
}

start_program
click SpeedButton6
wait_for_window '^Открыть$' >/dev/null || fail "the picture dialog never showed"
# The dialog may open on the folder it showed last: typing a folder's name goes there.
xdotool type --delay 20 "$windows_start"
xdotool key Return
sleep 1                             # the list fills after the window shows
click_in_window '^Открыть$' 150 47  # the first file in the list
[ "$(pane_colour)" != "0,255,0" ] || fail "the pane shows a picture for a file that is none"
xdotool key Down
sleep 0.5
[ "$(pane_colour)" = "0,255,0" ] || fail "the pane does not preview the selected picture"
xdotool key Return
wait_for_no_window '^Открыть$' || fail "the picture dialog stayed open"
sleep 0.5
[ "$(screen_colour_of Image1)" = "0,255,0" ] || fail "the preview does not show the picture"
install
# Stretched over the whole screen: the top left corner of the wallpaper is the picture's.
corner=$(convert "$wallpaper" -crop 1x1+0+0 -depth 8 txt:- | sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p')
[ "$corner" = "0,255,0" ] || fail "the wallpaper's corner is $corner, not the picture"

choose broken.bmp
box=$(wait_for_window '^Зорвель$') || fail "no error box for a file that is no picture"
xdotool key --window "$box" Return
wait_for_no_window '^Зорвель$' || fail "the error box stayed open"
[ "$(screen_colour_of Image1)" = "0,255,0" ] || fail "the preview lost the old picture"

click BitBtn1
program_ended || fail "the program is still running after Выход"
pid=
no_wine_faults
# The dialog's file name is the path tried last, as the settings keep it.
sed -n 2p SaveCalendar.zorv | grep -q 'broken.bmp' || fail "the settings file does not name the last file chosen"
echo "the picture shows in the preview and on the wallpaper; a broken one leaves it"
