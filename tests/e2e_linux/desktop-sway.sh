# sway on its headless backend, one output per monitor. sway refuses to run as root:
# the bus, sway, grim and the program run as an unprivileged user. sway has no primary
# output: the calendar goes to the output of the focused workspace.
SWAY_USER=65534
start_desktop() {
  need sway swaymsg grim setpriv
  use_odd_data_home
  chown -R "$SWAY_USER" "$RUN"
  start_session_bus "$SWAY_USER"
  local outputs=2
  [ "$1" != one ] || outputs=1
  cat >"$RUN/sway.conf" <<CONF
output HEADLESS-1 mode 1024x768 position 0 0
output HEADLESS-2 mode 1280x1024 position 1024 0
CONF
  chown "$SWAY_USER" "$RUN/sway.conf"
  EXTRA_ENV="WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_HEADLESS_OUTPUTS=$outputs WLR_RENDERER=pixman" \
    as_user_exec "$SWAY_USER" sway -c "$RUN/sway.conf" >"$RUN/sway.log" 2>&1 &
  started $!
  wait_for 30 sh -c "ls '$XDG_RUNTIME_DIR'/sway-ipc.*.sock" || fail "sway did not start: $(tail -5 "$RUN/sway.log")"
  export SWAYSOCK
  SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock | head -n 1)
  wait_for 10 sh -c "ls '$XDG_RUNTIME_DIR' | grep -qx 'wayland-[0-9]*'" || fail "no Wayland socket"
  export WAYLAND_DISPLAY
  WAYLAND_DISPLAY=$(ls "$XDG_RUNTIME_DIR" | grep -x 'wayland-[0-9]*' | head -n 1)
  export XDG_CURRENT_DESKTOP=sway
  if [ "$1" = primary-second ]; then sway_msg focus output HEADLESS-2 >/dev/null; fi
}

sway_msg() { as_user "$SWAY_USER" swaymsg "$@"; }

run_in_session() {
  local status=0 program
  program=$(program_for_user "$SWAY_USER" "$1")
  chown -R "$SWAY_USER" "$START" "$XDG_DATA_HOME"
  (cd "$START" && as_user "$SWAY_USER" timeout 60 "$program") || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

screenshot() {
  as_user "$SWAY_USER" grim "$RUN/grim.png" && mv "$RUN/grim.png" "$1"
}
