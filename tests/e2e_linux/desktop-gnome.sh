# GNOME Shell 43 headless on Wayland, one virtual monitor per monitor, with a session bus
# and a private system bus; dconf is the real settings backend. Primary on the second
# monitor is set through Mutter's DisplayConfig, as the Displays panel does.
start_desktop() {
  need gnome-shell gsettings dconf /usr/bin/python3
  start_session_bus
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$RUN/system_bus" &
  started $!
  export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$RUN/system_bus
  wait_for 10 test -S "$RUN/system_bus" || fail "the system bus did not start"
  local monitors=(--virtual-monitor 1024x768)
  [ "$1" = one ] || monitors+=(--virtual-monitor 1280x1024)
  XDG_SESSION_TYPE=wayland gnome-shell --headless --wayland --no-x11 --sm-disable "${monitors[@]}" \
    >"$RUN/gnome-shell.log" 2>&1 &
  local shell=$!
  started "$shell"
  wait_for 60 /usr/bin/python3 "$here/gnome-shell-call.py" ready || fail "gnome-shell did not answer: $(shell_state "$shell")"
  # It starts in the Overview, and may enter it once more as its start animation ends.
  wait_for 30 /usr/bin/python3 "$here/gnome-shell-call.py" no-overview || fail "the Overview stays open"
  sleep 2
  wait_for 30 /usr/bin/python3 "$here/gnome-shell-call.py" no-overview || fail "the Overview stays open"
  # Its top bar, and the notice that the session runs as root, cover an eighth at most.
  COVERED_PERCENT=12
  # Mutter lays out the larger monitor (Meta-1) first, on the left, and makes it primary.
  # The other run puts it on the right and keeps it primary, as the Displays panel does.
  # Either way the primary is not the first screen Qt lists (Meta-0): only the desktop's
  # own word puts the calendar there.
  PRIMARY_PLACE=1280x1024+0+0 OTHER_PLACE=1024x768+1280+0
  if [ "$1" = primary-second ]; then
    /usr/bin/python3 "$here/gnome-shell-call.py" row Meta-1 Meta-0 Meta-1
    PRIMARY_PLACE=1280x1024+1024+0 OTHER_PLACE=1024x768+0+0
  fi
  export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0
  unset DISPLAY
}

# Why a shell that never answered did not: whether it still runs, what the bus call
# said, and the end of its log.
shell_state() {
  if kill -0 "$1" 2>/dev/null; then echo "it runs"; else echo "it has ended"; fi
  timeout 30 /usr/bin/python3 "$here/gnome-shell-call.py" ready 2>&1 | tail -1
  tail -5 "$RUN/gnome-shell.log"
}

run_in_session() {
  local status=0
  (cd "$START" && timeout 60 "$1") || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

screenshot() { /usr/bin/python3 "$here/gnome-shell-call.py" screenshot "$1"; }

# What the user's dconf database holds (nothing for a key left at its default).
background() { dconf read "/org/gnome/desktop/background/$1"; }

# The real dconf keys: the picture (the dark style's too) and the desktop colour the
# program drew with; over two monitors one picture of the whole virtual screen, the
# calendar inside the primary's part, the other part the other monitor's background.
check_settings() {
  local bmp=$1 picture=$2 colour=$3 uri file
  uri=$(background picture-uri)
  [ "$(background picture-uri-dark)" = "$uri" ] || fail "picture-uri-dark is $(background picture-uri-dark), not $uri"
  [ "$(background primary-color)" = "'$colour'" ] || fail "primary-color is $(background primary-color), the picture $colour"
  [ "$(background color-shading-type)" = "'solid'" ] || fail "the colour is not solid"
  file=${uri#\'file://}
  file=${file%\'}
  if [ "$monitors" = one ]; then
    [ "$file" = "$bmp" ] || fail "picture-uri is $uri, not $bmp"
    [ "$(background picture-options)" = "'stretched'" ] || fail "not stretched: $(background picture-options)"
    return
  fi
  [ "$(background picture-options)" = "'spanned'" ] || fail "not spanned: $(background picture-options)"
  [ "$(identify -format %wx%h "$file")" = 2304x1024 ] || fail "the spanned picture is not the virtual screen's size"
  crop "$file" "$PRIMARY_PLACE" "$RUN/spanned-primary.png"
  check_shows_file "$RUN/spanned-primary.png" "$bmp" 0
  crop "$file" "$OTHER_PLACE" "$RUN/spanned-other.png"
  check_background_only "$RUN/spanned-other.png" "$(pixel_at "$bmp" 3 3)" "$picture"
}
