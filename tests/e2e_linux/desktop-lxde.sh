# LXDE: pcmanfm's desktop; its command line reaches it through a socket in
# $XDG_RUNTIME_DIR. It reaches the first monitor's window only: the other monitors read
# their pictures from their settings files when pcmanfm makes their windows, at its next
# start, so over several monitors the run starts pcmanfm again after each install.
start_desktop() {
  need pcmanfm
  use_odd_data_home
  start_dummy_xorg "$1"
  start_session_bus
  export XDG_CURRENT_DESKTOP=LXDE
  start_pcmanfm
}

start_pcmanfm() {
  pcmanfm --desktop >>"$RUN/pcmanfm.log" 2>&1 &
  PCMANFM=$!
  started "$PCMANFM"
  wait_for 30 xdotool search --onlyvisible --class pcmanfm || fail "pcmanfm showed no desktop window"
}

INSTALLS=0
run_in_session() {
  INSTALLS=$((INSTALLS + 1))
  if [ "$INSTALLS" -eq 1 ]; then
    run_until_it_ends "$1"
  else
    # pcmanfm started by hand, without LXDE's session: the program knows it by its window.
    (unset XDG_CURRENT_DESKTOP && run_until_it_ends "$1")
  fi
  [ "$monitors" = one ] && return
  # pcmanfm saves the first monitor's new picture, the file written last, a moment
  # later: ended before that, it would start again with the one before.
  local newest
  newest=$(ls -t "$XDG_DATA_HOME"/zorvel/*.bmp | head -n 1)
  wait_for 20 grep -qxF "wallpaper=$newest" "$XDG_CONFIG_HOME/pcmanfm/default/desktop-items-0.conf" ||
    fail "pcmanfm did not save the first monitor's picture"
  stop_started "$PCMANFM"
  wait_for 10 sh -c '! xdotool search --onlyvisible --class pcmanfm' || fail "pcmanfm's windows stayed"
  start_pcmanfm
}

screenshot() { import -window root "$1"; }
