#!/usr/bin/env bash
# The real desktop given (xfce, lxde, lxqt, plasma on Xorg with the dummy driver; sway
# and gnome on their own headless backends), started for real with one monitor, with
# two, or with two and the primary on the second: the unattended install runs in that
# desktop's session, and a screenshot of the real screen shows the calendar on the
# primary monitor, the other monitor with its own background, the desktop colour around
# the small centred picture; a second install in the same session shows too.
#   real-desktop.sh EXE DESKTOP one|two|primary-second [SHOTS_DIR]
set -euo pipefail
here=$(dirname "$0")
source "$here/e2e-lib.sh"
source "$here/real-desktop-lib.sh"
exe=$1 desktop=$2 monitors=$3 shots=${4:-}
make_run
trap 'end_real_desktop_run' EXIT
source "$here/desktop-$desktop.sh"

# Calendar at the bottom, picture centred; a small picture of one colour. Margins left
# and right 10, top 20, bottom 16.
centred="1 6 0 0 1 1 0 0 0 0 0 1 10 10 20 16"
BOTTOM_MARGIN=16
PICTURE_RED="srgb(224,16,16)"
PICTURE_BLUE="srgb(16,32,224)"
convert -size 200x150 xc:'#e01010' "$RUN/red.bmp"
convert -size 200x150 xc:'#1020e0' "$RUN/blue.bmp"

start_desktop "$monitors"

# The monitors' places on the screenshot: the primary and the other one.
if [ "$monitors" = primary-second ]; then
  primary=$MONITOR_B other=$MONITOR_A
else
  primary=$MONITOR_A other=$MONITOR_B
fi
primary=${PRIMARY_PLACE:-$primary} other=${OTHER_PLACE:-$other}

# The calendar's file of the last install (a fresh name each time, or the one name).
newest_wallpaper() {
  find "$XDG_DATA_HOME/zorvel" -maxdepth 1 \( -name 'MonPapierPeint-*.bmp' -o -name MonPapierPeint.bmp \) \
    -printf '%T@ %p\n' | sort -n | tail -n 1 | cut -d' ' -f2-
}

# The checks of one install, tried again while the desktop may still be drawing.
screen_shows() {
  local bmp=$1 picture=$2 colour
  screenshot "$RUN/shot.png" || return 1
  # At the left edge half-way down: no panel, no picture, no calendar there.
  local middle=$(($(identify -format %h "$bmp") / 2))
  colour=$(pixel_at "$bmp" 3 "$middle")
  crop "$RUN/shot.png" "$primary" "$RUN/primary.png"
  # The primary shows the file: its calendar, the desktop colour around the picture.
  check_shows_file "$RUN/primary.png" "$bmp" "${COVERED_PERCENT:-0}"
  [ "$(pixel_at "$RUN/primary.png" 3 "$middle")" = "$colour" ] || fail "no desktop colour at the primary's left edge"
  if [ "$monitors" != one ]; then
    crop "$RUN/shot.png" "$other" "$RUN/other.png"
    check_background_only "$RUN/other.png" "$colour" "$picture"
  fi
  # A desktop whose panel takes the primary's bottom: the calendar keeps clear of it.
  if declare -F check_above_panel >/dev/null; then check_above_panel "$RUN/primary.png" "$bmp"; fi
}

# screen_shows in a subshell of its own, whose fail ends only that try.
screen_shows_alone() { (screen_shows "$@"); }

# The screen shows the install, tried again while the desktop may still be drawing.
check_screen() {
  local bmp=$1 picture=$2 name=$3
  wait_for 30 screen_shows_alone "$bmp" "$picture" || true
  if ! (screen_shows "$bmp" "$picture"); then
    [ -z "$shots" ] || cp "$RUN/shot.png" "$shots/$desktop-$monitors-$name-failed.png"
    fail "$name: the screen does not show the install (see above)"
  fi
  [ -z "$shots" ] || cp "$RUN/shot.png" "$shots/$desktop-$monitors-$name.png"
}

# The desktop colour the program drew around the picture, as "#rrggbb".
desktop_colour_of() {
  local middle=$(($(identify -format %h "$1") / 2))
  convert "$1" -format "#%[hex:p{3,$middle}]" info: | cut -c1-7 | tr 'A-F' 'a-f'
}

install_and_check() {
  local picture_file=$1 picture=$2 name=$3
  write_auto_settings "$picture_file" "$centred"
  run_in_session "$exe"
  local bmp
  bmp=$(newest_wallpaper)
  [ -n "$bmp" ] || fail "$name: no wallpaper file"
  [ "$(pixel_at "$bmp" "$(($(identify -format %w "$bmp") / 2))" "$(($(identify -format %h "$bmp") / 2))")" = "$picture" ] ||
    fail "$name: the file has no picture at its centre"
  check_screen "$bmp" "$picture" "$name"
  # What the desktop keeps in its own settings names the install too.
  if declare -F check_settings >/dev/null; then check_settings "$bmp" "$picture" "$(desktop_colour_of "$bmp")"; fi
  LAST_BMP=$bmp
}

install_and_check "$RUN/red.bmp" "$PICTURE_RED" first
install_and_check "$RUN/blue.bmp" "$PICTURE_BLUE" second
# A desktop with a background per workspace shows the install on another one too.
if declare -F show_other_workspace >/dev/null; then
  show_other_workspace
  check_screen "$LAST_BMP" "$PICTURE_BLUE" other-workspace
fi
echo "ok: $desktop, $monitors: the calendar on the primary monitor, each other monitor its own background"
