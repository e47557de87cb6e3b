# Xfce: xfwm4 (xfdesktop maps its window only under a window manager) with two
# workspaces, and xfdesktop, with xfconfd started on demand by the session bus.
# xfdesktop shows its window black and draws each monitor's backdrop once its picture
# is read; a change of its settings that cuts such a read short may end it (4.18:
# "corrupted double-linked list"), so the install waits for xfdesktop's own backdrops,
# as a user would see them.
start_desktop() {
  need xfdesktop xfwm4 xfconf-query xdotool
  start_dummy_xorg "$1"
  start_session_bus
  export XDG_CURRENT_DESKTOP=XFCE
  XFCE_MONITORS=(DUMMY0)
  [ "$1" = one ] || XFCE_MONITORS+=(DUMMY1)
  xfconf-query -c xfwm4 -p /general/workspace_count -n -t int -s 2
  xfwm4 --compositor=off >"$RUN/xfwm4.log" 2>&1 &
  started $!
  wait_for 30 xprop -root _NET_SUPPORTING_WM_CHECK || fail "xfwm4 did not start"
  # No icons over the picture.
  xfconf-query -c xfce4-desktop -p /desktop-icons/style -n -t int -s 0
  xfdesktop >"$RUN/xfdesktop.log" 2>&1 &
  started $!
  wait_for 30 xdotool search --onlyvisible --class xfdesktop || fail "xfdesktop showed no window"
  wait_for 60 backdrops_drawn "$1" || fail "xfdesktop drew no backdrop: $(tail -3 "$RUN/xfdesktop.log")"
  # xfdesktop writes a backdrop for each monitor and workspace as it starts; a monitor
  # connected since it last saved has none yet on its workspaces, as the last one here.
  local fresh=/backdrop/screen0/monitor${XFCE_MONITORS[-1]}/workspace1
  wait_for 10 xfconf-query -c xfce4-desktop -p "$fresh/last-image" || fail "xfdesktop saved no backdrop for $fresh"
  xfconf-query -c xfce4-desktop -p "$fresh" -r -R
  ! xfconf-query -c xfce4-desktop -p "$fresh/last-image" >/dev/null 2>&1 || fail "$fresh was not removed"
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

backdrop() { LC_ALL=C xfconf-query -c xfce4-desktop -p "/backdrop/screen0/monitor$1/workspace$2/$3"; }

# Every monitor on every workspace names its own picture, stretched, over the desktop
# colour the program drew with: the primary's is the calendar's file.
check_settings() {
  local bmp=$1 colour=$3 primary=DUMMY0 other_size=1280x1024
  [ "$monitors" != primary-second ] || primary=DUMMY1 other_size=1024x768
  local monitor workspace image rgba
  for monitor in "${XFCE_MONITORS[@]}"; do
    for workspace in 0 1; do
      local where="monitor $monitor, workspace $workspace"
      image=$(backdrop "$monitor" "$workspace" last-image) || fail "$where: no backdrop"
      if [ "$monitor" = "$primary" ]; then
        [ "$image" = "$bmp" ] || fail "$where shows $image, not $bmp"
      else
        [ "$image" != "$bmp" ] && [ "$(identify -format %wx%h "$image")" = "$other_size" ] ||
          fail "$where shows $image, not a picture of its own size"
      fi
      [ "$(backdrop "$monitor" "$workspace" image-style)" = 3 ] || fail "$where is not stretched"
      [ "$(backdrop "$monitor" "$workspace" color-style)" = 0 ] || fail "$where has no solid colour"
      rgba=$(backdrop "$monitor" "$workspace" rgba1 | LC_ALL=C awk '/^[0-9.]+$/ {printf "%02x", $1 * 255 + 0.5}')
      [ "#${rgba:0:6}" = "$colour" ] || fail "$where has the colour #$rgba, the picture $colour"
    done
  done
}

show_other_workspace() { xdotool set_desktop 1; }
