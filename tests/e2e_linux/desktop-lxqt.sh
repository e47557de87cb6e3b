# LXQt: pcmanfm-qt's desktop, reached over the session bus.
start_desktop() {
  need pcmanfm-qt
  use_odd_data_home
  start_dummy_xorg "$1"
  start_session_bus
  export XDG_CURRENT_DESKTOP=LXQt
  QT_QPA_PLATFORM=xcb pcmanfm-qt --desktop >"$RUN/pcmanfm-qt.log" 2>&1 &
  started $!
  wait_for 30 xdotool search --onlyvisible --class pcmanfm-qt || fail "pcmanfm-qt showed no desktop window"
}

run_in_session() { run_until_it_ends "$1"; }

screenshot() { import -window root "$1"; }
