# GNOME Shell 43 headless on Wayland, one virtual monitor per monitor, with a session bus
# and a private system bus; dconf is the real settings backend. Primary on the second
# monitor is set through Mutter's DisplayConfig, as the Displays panel does.
start_desktop() {
  need gnome-shell gsettings /usr/bin/python3
  start_session_bus
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$RUN/system_bus" &
  started $!
  export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$RUN/system_bus
  wait_for 10 test -S "$RUN/system_bus" || fail "the system bus did not start"
  local monitors=(--virtual-monitor 1024x768)
  [ "$1" = one ] || monitors+=(--virtual-monitor 1280x1024)
  XDG_SESSION_TYPE=wayland gnome-shell --headless --wayland --no-x11 --sm-disable "${monitors[@]}" \
    >"$RUN/gnome-shell.log" 2>&1 &
  started $!
  wait_for 60 /usr/bin/python3 "$here/gnome-shell-call.py" ready || fail "gnome-shell did not start: $(tail -5 "$RUN/gnome-shell.log")"
  # It starts in the Overview, and may enter it once more as its start animation ends.
  wait_for 30 /usr/bin/python3 "$here/gnome-shell-call.py" no-overview || fail "the Overview stays open"
  sleep 2
  wait_for 30 /usr/bin/python3 "$here/gnome-shell-call.py" no-overview || fail "the Overview stays open"
  # Its top bar, and the notice that the session runs as root, cover an eighth at most.
  COVERED_PERCENT=12
  # Mutter lays out the larger monitor (Meta-1) first, on the left, and makes it primary;
  # the other order makes the right one (Meta-0) primary in place, as the Displays panel
  # does. One of the two is not Qt's first screen.
  PRIMARY_PLACE=1280x1024+0+0 OTHER_PLACE=1024x768+1280+0
  if [ "$1" = primary-second ]; then
    /usr/bin/python3 "$here/gnome-shell-call.py" primary Meta-0
    PRIMARY_PLACE=1024x768+1280+0 OTHER_PLACE=1280x1024+0+0
  fi
  export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0
  unset DISPLAY
}

run_in_session() {
  local status=0
  (cd "$START" && timeout 60 "$1") || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

screenshot() { /usr/bin/python3 "$here/gnome-shell-call.py" screenshot "$1"; }
