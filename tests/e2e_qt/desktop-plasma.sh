# KDE Plasma: plasmashell alone on the X server (no kwin needed); it draws a 44-pixel
# panel along the bottom of its first screen, over the calendar's last rows: those
# rows are left out of the comparison (3 % of the primary monitor at most).
start_desktop() {
  need plasmashell qdbus
  start_dummy_xorg "$1"
  start_session_bus
  export XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
  QT_QPA_PLATFORM=xcb plasmashell --no-respawn >"$RUN/plasmashell.log" 2>&1 &
  started $!
  wait_for 60 qdbus org.kde.plasmashell /PlasmaShell org.kde.PlasmaShell.evaluateScript 'print(desktops().length)' ||
    fail "plasmashell did not answer: $(tail -5 "$RUN/plasmashell.log")"
  COVERED_PERCENT=7
}

run_in_session() { run_until_it_ends "$1"; }

screenshot() { import -window root "$1"; }
