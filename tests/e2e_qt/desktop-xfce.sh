# Xfce: xfwm4 (xfdesktop maps its window only under a window manager) and xfdesktop,
# with xfconfd started on demand by the session bus.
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
}

run_in_session() { run_until_it_ends "$1"; }

screenshot() { import -window root "$1"; }
