# Xfce: xfwm4 (xfdesktop maps its window only under a window manager) and xfdesktop,
# with xfconfd started on demand by the session bus. xfdesktop shows its window black
# and draws each monitor's backdrop once its picture is read; a change of its settings
# that cuts such a read short may end it (4.18: "corrupted double-linked list"), so
# the install waits for xfdesktop's own backdrops, as a user would see them.
start_desktop() {
  need xfdesktop xfwm4 xfconf-query
  start_dummy_xorg "$1"
  start_session_bus
  export XDG_CURRENT_DESKTOP=XFCE
  xfwm4 --compositor=off >"$RUN/xfwm4.log" 2>&1 &
  started $!
  wait_for 30 xprop -root _NET_SUPPORTING_WM_CHECK || fail "xfwm4 did not start"
  # No icons over the picture.
  xfconf-query -c xfce4-desktop -p /desktop-icons/style -n -t int -s 0
  xfdesktop >"$RUN/xfdesktop.log" 2>&1 &
  started $!
  wait_for 30 xdotool search --onlyvisible --class xfdesktop || fail "xfdesktop showed no window"
  wait_for 60 backdrops_drawn "$1" || fail "xfdesktop drew no backdrop: $(tail -3 "$RUN/xfdesktop.log")"
}

# No monitor's centre black.
backdrops_drawn() {
  local place w h x y
  local places=("$MONITOR_A")
  [ "$1" = one ] || places+=("$MONITOR_B")
  import -window root "$RUN/startup.png" || return 1
  for place in "${places[@]}"; do
    IFS='x+' read -r w h x y <<<"$place"
    [ "$(pixel_at "$RUN/startup.png" $((x + w / 2)) $((y + h / 2)))" != "srgb(0,0,0)" ] || return 1
  done
}

run_in_session() { run_until_it_ends "$1"; }

screenshot() { import -window root "$1"; }
