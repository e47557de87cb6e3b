# LXDE: pcmanfm's desktop; its command line reaches it through a socket in
# $XDG_RUNTIME_DIR.
start_desktop() {
  need pcmanfm
  start_dummy_xorg "$1"
  start_session_bus
  export XDG_CURRENT_DESKTOP=LXDE
  pcmanfm --desktop >"$RUN/pcmanfm.log" 2>&1 &
  started $!
  wait_for 30 xdotool search --onlyvisible --class pcmanfm || fail "pcmanfm showed no desktop window"
}

run_in_session() { run_until_it_ends "$1"; }

screenshot() { import -window root "$1"; }
