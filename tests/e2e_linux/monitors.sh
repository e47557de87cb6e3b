#!/usr/bin/env bash
# Two RandR monitors side by side, a primary 1024 x 768 and a 1280 x 1024 to its right, on
# a bare X11 session with no desktop program: the program draws the root window itself.
# The calendar shows once, on the primary monitor; the other monitor shows the background
# made for its own size. (The desktops over two monitors: real-desktop.sh.)
set -euo pipefail
source "$(dirname "$0")/e2e-lib.sh"
exe=$1
shots=${2:-}
make_run
use_own_display 2304x1024x24
xrandr --setmonitor A 1024/270x768/203+0+0 screen >/dev/null
xrandr --setmonitor B 1280/338x1024/270+1024+0 none >/dev/null
xrandr --output screen --primary 2>/dev/null || true

# Calendar at the bottom, picture centred.
centred="1 6 0 0 1 1 0 0 0 0 0 1 10 10 20 10"
convert -size 300x200 xc:'#e01010' "$RUN/picture.bmp"

pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }
colours() { convert "$1" -crop "$2" +repage -format '%k' info:; }

# Bare X11: the root window, monitor by monitor.
for picture in "" "$RUN/picture.bmp"; do
  rm -rf "$XDG_DATA_HOME/zorvel"
  write_auto_settings "$picture" "$centred"
  run_until_it_ends "$exe"
  bmp=$(ls "$XDG_DATA_HOME"/zorvel/MonPapierPeint*.bmp)
  [ "$(identify -format '%wx%h' "$bmp")" = "1024x768" ] || fail "the wallpaper is not the primary monitor's size"
  import -window root "$RUN/root.png"
  [ -z "$shots" ] || cp "$RUN/root.png" "$shots/monitors-x11${picture:+-picture}.png"
  convert "$RUN/root.png" -crop 1024x768+0+0 +repage "$RUN/a.png"
  differing=$(compare -metric AE "$bmp" "$RUN/a.png" null: 2>&1 || true)
  [ "$differing" = "0" ] || fail "the primary monitor differs from the wallpaper in $differing pixels"
  check_not_plain "$bmp"
  if [ -z "$picture" ]; then
    [ "$(colours "$RUN/root.png" 1280x1024+1024+0)" = 1 ] || fail "the second monitor shows more than the colour"
  else
    # Centred on the second monitor at its own size: 300 x 200 at (1514, 412).
    [ "$(colours "$RUN/root.png" 300x200+1514+412)" = 1 ] || fail "the picture is not whole on the second monitor"
    [ "$(pixel "$RUN/root.png" 1664 512)" = "$(pixel "$RUN/picture.bmp" 0 0)" ] || fail "no picture at B's centre"
    [ "$(pixel "$RUN/root.png" 1513 512)" != "$(pixel "$RUN/picture.bmp" 0 0)" ] || fail "the picture is wider on B"
    [ "$(colours "$RUN/root.png" 1280x412+1024+0)" = 1 ] || fail "more than the picture on the second monitor"
  fi
  # Below the primary monitor no monitor shows anything: plain colour.
  [ "$(colours "$RUN/root.png" 1024x256+0+768)" = 1 ] || fail "something drawn below the primary monitor"
done

echo "ok: one calendar on the primary monitor, the other monitor its own background"
