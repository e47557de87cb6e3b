# KDE Plasma: plasmashell alone on the X server (no kwin needed); it draws a 44-pixel
# panel along the bottom of the primary monitor, which covers the wallpaper's last rows
# there (6 % of the primary monitor at most). No window manager publishes _NET_WORKAREA:
# only plasmashell's own answer keeps the calendar above its panel.
start_desktop() {
  need plasmashell qdbus xwininfo
  start_dummy_xorg "$1"
  start_session_bus
  export XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
  QT_QPA_PLATFORM=xcb plasmashell --no-respawn >"$RUN/plasmashell.log" 2>&1 &
  started $!
  wait_for 60 qdbus org.kde.plasmashell /PlasmaShell org.kde.PlasmaShell.evaluateScript 'print(desktops().length)' ||
    fail "plasmashell did not answer: $(tail -5 "$RUN/plasmashell.log")"
  local place=$MONITOR_A
  [ "$1" != primary-second ] || place=$MONITOR_B
  wait_for 60 panel_top "$place" || fail "plasmashell drew no panel: $(tail -5 "$RUN/plasmashell.log")"
  COVERED_PERCENT=7
}

run_in_session() { run_until_it_ends "$1"; }

screenshot() { import -window root "$1"; }

# The top edge of the panel along the bottom of the monitor at the place given
# ("WxH+X+Y"), in the monitor's rows, from the X server's record of plasmashell's shown
# windows.
panel_top() {
  local mw mh mx my id w h x y
  IFS='x+' read -r mw mh mx my <<<"$1"
  for id in $(xdotool search --onlyvisible --class plasmashell); do
    read -r w h x y < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
      /^ +Width:/ {w=$NF} /^ +Height:/ {h=$NF} END {print w, h, x, y}')
    if [ "$w" = "$mw" ] && [ "$x" = "$mx" ] && [ $((y + h)) = $((my + mh)) ] && [ "$h" -lt $((mh / 4)) ]; then
      echo $((y - my))
      return 0
    fi
  done
  return 1
}

# The calendar ends its bottom margin above the panel's top edge, and nothing of it lies
# under the panel: the screen above the panel is the file's, the file's rows under the
# panel are the desktop colour alone, and the panel's rows on the screen are its own.
check_above_panel() {
  local shot=$1 bmp=$2 top w h bottom differing
  top=$(panel_top "$primary") || fail "no panel along the primary monitor's bottom"
  w=$(identify -format %w "$bmp") h=$(identify -format %h "$bmp")
  crop "$shot" "${w}x${top}+0+0" "$RUN/above-panel.png"
  crop "$bmp" "${w}x${top}+0+0" "$RUN/file-above-panel.png"
  differing=$(compare -metric AE "$RUN/file-above-panel.png" "$RUN/above-panel.png" null: 2>&1 || true)
  [ "$differing" = 0 ] || fail "above the panel the screen differs from the wallpaper in $differing pixels"
  bottom=$(convert "$RUN/above-panel.png" -trim -format '%[fx:page.y+h]' info:)
  [ $((top - bottom)) = "$BOTTOM_MARGIN" ] ||
    fail "the calendar ends at row $bottom, $((top - bottom)) rows above the panel's top at $top, not $BOTTOM_MARGIN"
  crop "$bmp" "${w}x$((h - top))+0+$top" "$RUN/file-under-panel.png"
  [ "$(colour_count "$RUN/file-under-panel.png")" = 1 ] || fail "the wallpaper has more than its colour under the panel"
  crop "$shot" "${w}x$((h - top))+0+$top" "$RUN/panel.png"
  differing=$(compare -metric AE "$RUN/file-under-panel.png" "$RUN/panel.png" null: 2>&1 || true)
  [ "${differing%%.*}" -gt $((w * (h - top) / 2)) ] || fail "the panel is not drawn over the wallpaper's last rows"
}
