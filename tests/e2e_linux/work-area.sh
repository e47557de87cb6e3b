#!/usr/bin/env bash
# A panel covers the bottom of the screen and publishes what it leaves (_NET_WORKAREA): a
# calendar anchored at the bottom keeps its margin from the panel's edge instead of going
# under it, while the picture still covers the whole screen.
set -euo pipefail
source "$(dirname "$0")/e2e-lib.sh"
exe=$1
make_run
use_own_display 1024x768x24

# Calendar at the bottom right, picture stretched; margins left 10, right 30, top 20, bottom 40.
settings="1 5 0 0 1 1 0 0 2 0 0 1 10 30 20 40"
# The painted calendar's bottom-right corner on the plain desktop colour, as "right bottom".
calendar_corner() {
  convert "$1" -trim -format '%[fx:page.x+w] %[fx:page.y+h]' info:
}

install() {
  rm -rf "$XDG_DATA_HOME/zorvel"
  write_auto_settings "" "$settings"
  run_until_it_ends "$exe"
  wallpaper_of_screen_size
}

bmp=$(install)
read -r right bottom <<<"$(calendar_corner "$bmp")"
[ "$right $bottom" = "994 728" ] || fail "on the whole screen the calendar ends at $right $bottom"

# A 44-pixel panel at the bottom and a 60-pixel one at the right, on workspace 1 of 2.
xprop -root -f _NET_CURRENT_DESKTOP 32c -set _NET_CURRENT_DESKTOP 1
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, 1024, 768, 0, 0, 964, 724"
bmp=$(install)
[ "$(identify -format '%wx%h' "$bmp")" = "1024x768" ] || fail "the picture does not cover the screen"
inside=$(calendar_corner "$bmp")
[ "$inside" = "934 684" ] || fail "in the work area the calendar ends at $inside, not 934 684"
import -window root "$RUN/root.png"
differing=$(compare -metric AE "$bmp" "$RUN/root.png" null: 2>&1 || true)
[ "$differing" = "0" ] || fail "the screen differs from the wallpaper in $differing pixels"
echo "ok: the calendar ends at $inside, its margins from the panels' edges"
