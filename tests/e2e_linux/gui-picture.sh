#!/usr/bin/env bash
# A picture chosen through the picture dialog shows in the preview, and the next install
# draws it: stretched over the screen, its colour fills the wallpaper's corner. Then the
# same picture, named by the settings file, at an unattended start.
#
# Usage: gui-picture.sh PROGRAM PLACE_TOOL [KIND]   (KIND: bmp, the default, png or webp)
set -euo pipefail
source "$(dirname "$0")/e2e-lib.sh"
exe=$1
place_tool=$2
kind=${3:-bmp}
require_display
make_run
use_accessibility
picture=$RUN/magenta.$kind
case $kind in
  bmp) convert -size 40x30 xc:'rgb(200,40,160)' "BMP3:$picture" ;;
  png) convert -size 40x30 xc:'rgb(200,40,160)' "PNG24:$picture" ;;
  webp) convert -size 40x30 xc:'rgb(200,40,160)' -define webp:lossless=true "$picture" ;;
  *) fail "unknown kind $kind" ;;
esac

launch "$exe"
main=$(wait_for_window 'Зорвель \(с изменениями')
click SpeedButton6        # "Изображение"
dialog=""
for _ in $(seq 1 50); do
  dialog=$(xdotool search --onlyvisible --name . 2>/dev/null | grep -vx "$main" | head -n 1) || true
  [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] || fail "the picture dialog did not open"
sleep 0.5
xdotool type "$picture"
sleep 0.5
xdotool key Return
wait_until_hidden "$dialog"
sleep 0.3
import -window root "$RUN/window.png"
read -r x y <<<"$(place_of Image1)" || fail "no preview"
preview=$(convert "$RUN/window.png" -format "%[pixel:p{$x,$y}]" info:)
[ "$preview" = "srgb(200,40,160)" ] || fail "the preview shows $preview"

click CheckBox2           # "Закрыть программу после установки"
click SpeedButton1        # "Установить"
check_ended_well
bmp=$(wallpaper_of_screen_size)
corner=$(convert "$bmp" -format '%[pixel:p{2,2}]' info:)
[ "$corner" = "srgb(200,40,160)" ] || fail "the wallpaper's corner is $corner"
line2=$(sed -n 2p "$START/SaveCalendar.zorv" | tr -d '\r')
[ "$line2" = "0 $picture" ] || fail "line 2 is '$line2'"

# Both automatic options ticked: the start installs with the picture and ends unseen.
sed -i '$s/.*/1 1\r/' "$START/SaveCalendar.zorv"
rm -f "$bmp"
run_until_it_ends "$exe"
bmp=$(wallpaper_of_screen_size)
corner=$(convert "$bmp" -format '%[pixel:p{2,2}]' info:)
[ "$corner" = "srgb(200,40,160)" ] || fail "at the unattended start the wallpaper's corner is $corner"
echo "ok: the chosen $kind picture is previewed and installed, and again at an unattended start"
