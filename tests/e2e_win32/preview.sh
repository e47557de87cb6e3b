#!/usr/bin/env bash
# Opens "Предварительный просмотр" from the menu bar of the running Windows program: its
# window shows the wallpaper, follows a change of a control, closes with Esc, and the
# program writes nothing on the way: no wallpaper, no registry value, no settings file.
#
# Usage: preview.sh PROGRAM.exe PLACE_TOOL.exe [SHOT.png]
#   SHOT.png, when given, keeps a picture of the screen with the preview open.
set -euo pipefail
program=$1
place_tool=$2
shot=${3:-}
source "$(dirname "${BASH_SOURCE[0]}")/e2e-common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/e2e-window.sh"

wallpaper=$drive_c/windows/MonPapierPeint.bmp
"$wine_run" reg add 'HKCU\Control Panel\desktop' /v WallPaper /t REG_SZ /d 'C:\untouched.bmp' /f >/dev/null 2>&1
printf 'BM untouched' >"$wallpaper"
wallpaper_before=$(md5sum <"$wallpaper")
enter_start_folder
start_program
# Every file of the start folder with its content's sum: the settings file among them.
folder_sums() { find . -type f -exec md5sum {} + | sort; }
folder_before=$(folder_sums)

# The preview window's client area on the screen, as "WIDTHxHEIGHT+X+Y" for import.
preview_area() {
  local window
  window=$(wait_for_window '^Предварительный просмотр$') || fail "the preview window never showed"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "${WIDTH}x${HEIGHT}+${X}+${Y}"
}
# The menu bar's item from the keyboard, as a person may: F10 takes the bar, the item is
# its third. Menus are no windows another program can find under wine.
choose_preview() {
  xdotool key F10 Right Right Return
  sleep 0.3
}
preview_pixels() { import -window root -crop "$(preview_area)" -depth 8 rgb:- | md5sum; }

choose_preview
area=$(preview_area)
# The first render comes from the worker; wait until the window shows more than its colour.
for _ in $(seq 1 50); do
  colours=$(import -window root -crop "$area" -depth 8 -format '%k' info:)
  [ "$colours" -gt 1 ] && break
  sleep 0.2
done
[ "$colours" -gt 1 ] || fail "the preview shows no wallpaper"
[ -n "$shot" ] && import -window root "$shot"
before=$(preview_pixels)

# The calendar to the top left: the preview follows within a few of its timer's ticks.
click MMPos1
changed=
for _ in $(seq 1 50); do
  [ "$(preview_pixels)" != "$before" ] && { changed=1; break; }
  sleep 0.2
done
[ -n "$changed" ] || fail "the preview did not follow the calendar's position"

# Chosen again while open, it stays the one window.
choose_preview
shown=$(xdotool search --onlyvisible --name '^Предварительный просмотр$' | wc -l)
[ "$shown" -eq 1 ] || fail "the preview shows as $shown windows"
window=$(wait_for_window '^Предварительный просмотр$')
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --window "$window" Escape
wait_for_no_window '^Предварительный просмотр$' || fail "Esc left the preview open"
kill -0 "$pid" 2>/dev/null || fail "the program ended with the preview"
wait_for_window '^Зорвель \(' >/dev/null || fail "the main window went with the preview"

[ "$(md5sum <"$wallpaper")" = "$wallpaper_before" ] || fail "the preview wrote the wallpaper"
[ "$(reg_value 'HKCU\Control Panel\desktop' WallPaper)" = 'C:\untouched.bmp' ] ||
  fail "the preview named a wallpaper in the registry"
[ "$(folder_sums)" = "$folder_before" ] || fail "the preview wrote in the start folder: $(folder_sums)"
echo "the preview showed the wallpaper, followed the calendar's position and wrote nothing"
