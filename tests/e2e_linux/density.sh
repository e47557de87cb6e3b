#!/usr/bin/env bash
# The wallpaper is the screen's size in device pixels at 100 %, 150 % and 200 %, and the
# calendar keeps its physical size: at 200 % it is about twice as wide as at 100 %.
set -euo pipefail
source "$(dirname "$0")/e2e-lib.sh"
exe=$1
make_run

# Width of the calendar: what differs from the plain corners.
calendar_width() { convert "$1" -trim -format '%w' info:; }

# screen, how the density is set (none, xft:DPI or scale:FACTOR); prints the calendar's width.
install_at() {
  local screen=$1 how=$2
  use_own_display "${screen}x24"
  case $how in
    xft:*) echo "Xft.dpi: ${how#xft:}" | xrdb -merge ;;
  esac
  rm -rf "$XDG_DATA_HOME/zorvel"
  write_auto_settings
  if [[ $how == scale:* ]]; then
    QT_SCALE_FACTOR=${how#scale:} run_until_it_ends "$exe"
  else
    run_until_it_ends "$exe"
  fi
  local bmp
  bmp=$(ls "$XDG_DATA_HOME"/zorvel/MonPapierPeint*.bmp)
  [ "$(identify -format '%wx%h' "$bmp")" = "$screen" ] || fail "at $how the wallpaper is $(identify -format '%wx%h' "$bmp"), the screen $screen"
  calendar_width "$bmp"
  kill "$OWN_XVFB"
  wait "$OWN_XVFB" 2>/dev/null || true
  OWN_XVFB=""
}

base=$(install_at 1366x768 none)
for case in "2732x1536 xft:192" "2732x1536 scale:2"; do
  # shellcheck disable=SC2086
  width=$(install_at $case)
  # Gaps and margins stay in pixels, so a little under twice.
  [ $((width * 10)) -ge $((base * 17)) ] && [ $((width * 10)) -le $((base * 21)) ] ||
    fail "at $case the calendar is $width wide, at 100 % $base"
  echo "$case: $width (100 %: $base)"
done
for case in "1366x768 scale:1.5" "1366x768 xft:144"; do
  # shellcheck disable=SC2086
  width=$(install_at $case)
  echo "$case: $width (100 %: $base)"
done
echo "ok"
