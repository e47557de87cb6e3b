# Starting a real desktop headless for the end-to-end runs: an X server with real RandR
# outputs (Xorg's dummy video driver), a session bus of the run's own, and a clean end
# of every process started. Sourced after e2e-lib.sh; make_run first.
source "$(dirname "${BASH_SOURCE[0]}")/x-display.sh"

# Every program the run needs, or a skip that names the missing ones.
need() {
  local missing=()
  for program in "$@"; do command -v "$program" >/dev/null 2>&1 || missing+=("$program"); done
  [ ${#missing[@]} -eq 0 ] && return
  echo "SKIP: not installed: ${missing[*]} (scripts/install-deps.sh installs them)" >&2
  exit 77
}

STARTED=()  # pids ended, last first, when the run ends

started() { STARTED+=("$1"); }

end_started() {
  end_bus_services
  local i
  for ((i = ${#STARTED[@]} - 1; i >= 0; i--)); do kill "${STARTED[$i]}" 2>/dev/null || true; done
  for ((i = ${#STARTED[@]} - 1; i >= 0; i--)); do
    for _ in $(seq 1 50); do kill -0 "${STARTED[$i]}" 2>/dev/null || break; sleep 0.1; done
    kill -9 "${STARTED[$i]}" 2>/dev/null || true
    wait "${STARTED[$i]}" 2>/dev/null || true
  done
  STARTED=()
}

# Ends one started process before the run ends.
stop_started() {
  local pid=$1 i
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  for i in "${!STARTED[@]}"; do [ "${STARTED[$i]}" != "$pid" ] || unset 'STARTED[i]'; done
  STARTED=("${STARTED[@]}")
}

end_real_desktop_run() {
  end_started
  end_run
}

# Services the bus started on demand (xfconfd, dconf-service…) are its children, not
# ours: each is asked for by its bus name.
end_bus_services() {
  [ -n "${BUS_PID:-}" ] && kill -0 "$BUS_PID" 2>/dev/null || return 0
  local user=${BUS_USER:-}
  local names pid
  names=$(as_user "$user" dbus-send --session --dest=org.freedesktop.DBus --type=method_call --print-reply \
    /org/freedesktop/DBus org.freedesktop.DBus.ListNames 2>/dev/null | sed -n 's/.*string "\(:[^"]*\)".*/\1/p') || true
  for name in $names; do
    pid=$(as_user "$user" dbus-send --session --dest=org.freedesktop.DBus --type=method_call --print-reply /org/freedesktop/DBus \
      org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null | awk '/uint32/ {print $2}') || true
    [ -n "$pid" ] && [ "$pid" != "$BUS_PID" ] && [ "$pid" != "$$" ] && kill "$pid" 2>/dev/null || true
  done
}

# The run's own runtime directory (sockets of pcmanfm, Wayland, pipewire) and session bus.
# As the user given (a name), when the desktop will not run as root.
start_session_bus() {
  local user=${1:-}
  BUS_USER=$user
  export XDG_RUNTIME_DIR=$RUN/runtime NO_AT_BRIDGE=1
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  [ -z "$user" ] || chown -R "$user" "$RUN"
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
  as_user_exec "$user" dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" &
  BUS_PID=$!
  started "$BUS_PID"
  wait_for 10 test -S "$XDG_RUNTIME_DIR/bus" || fail "the session bus did not start"
}

# A copy of the program given that the user given may start, in the run's own folder:
# the checkout may lie under a folder closed to others (a home folder, mktemp -d), and
# no permission of the user's folders is loosened for the run.
program_for_user() {
  local user=$1 program=$2 copy
  copy=$RUN/programs/$(basename "$program")
  mkdir -p "$RUN/programs"
  cp "$program" "$copy"
  chown -R "$user" "$RUN/programs"
  echo "$copy"
}

# Runs a command as the user given, or as ourselves when none. In the background, start
# it with as_user_exec, so that $! is the command itself and ending it ends the command.
as_user() { (as_user_exec "$@"); }

as_user_exec() {
  local user=$1
  shift
  if [ -z "$user" ]; then
    exec "$@"
  else
    exec setpriv --reuid="$user" --regid="$user" --clear-groups --reset-env env \
      PATH="$PATH" HOME="$RUN" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-}" \
      XDG_DATA_HOME="$XDG_DATA_HOME" XDG_CONFIG_HOME="$XDG_CONFIG_HOME" LC_ALL="$LC_ALL" NO_AT_BRIDGE=1 \
      ${WAYLAND_DISPLAY:+WAYLAND_DISPLAY=$WAYLAND_DISPLAY} ${SWAYSOCK:+SWAYSOCK=$SWAYSOCK} \
      ${XDG_CURRENT_DESKTOP:+XDG_CURRENT_DESKTOP=$XDG_CURRENT_DESKTOP} ${EXTRA_ENV:-} "$@"
  fi
}

# Xorg with the dummy video driver: its outputs DUMMY0, DUMMY1… are real RandR outputs,
# which GTK and Qt desktops lay their windows on. The first is 1024 x 768; a second
# (when asked for) 1280 x 1024 to its right; "primary-second" makes the second primary.
MONITOR_A=1024x768+0+0
MONITOR_B=1280x1024+1024+0
start_dummy_xorg() {
  local monitors=$1
  need Xorg xrandr
  [ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ] || { echo "SKIP: no Xorg dummy driver" >&2; exit 77; }
  cat >"$RUN/xorg.conf" <<'CONF'
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 2304 1024
  EndSubSection
EndSection
CONF
  rm -f "$RUN/display"
  Xorg -displayfd 5 -config "$RUN/xorg.conf" -noreset -nolisten tcp -logfile "$RUN/xorg.log" \
    -configdir "$RUN/xorg.conf.d" 5>"$RUN/display" >/dev/null 2>&1 &
  started $!
  use_display_from "$RUN/display" || fail "Xorg did not start: $(tail -5 "$RUN/xorg.log")"
  set_output DUMMY0 1024 768 --pos 0x0 --primary
  if [ "$monitors" != one ]; then set_output DUMMY1 1280 1024 --pos 1024x0; fi
  if [ "$monitors" = primary-second ]; then xrandr --output DUMMY1 --primary; fi
  xrandr --fb "$(screen_size "$monitors")" >/dev/null 2>&1 || true
  # The dummy driver calls an output connected only once it has been probed with its
  # mode set, and GTK and Qt skip outputs the server's last probe found disconnected:
  # without this probe a desktop started now lays its window on the first output alone.
  xrandr >/dev/null
  xrandr --current | grep -q "^DUMMY1 connected" || [ "$monitors" = one ] || fail "DUMMY1 is not connected"
}

screen_size() { if [ "$1" = one ]; then echo 1024x768; else echo 2304x1024; fi; }

set_output() {
  local output=$1 width=$2 height=$3
  shift 3
  local mode="${width}x${height}z"
  # The dummy driver shows any timing: a plain one at 60 Hz.
  local htotal=$((width + 32)) vtotal=$((height + 4))
  local clock=$((htotal * vtotal * 60 / 1000))
  xrandr --newmode "$mode" "$((clock / 1000)).$(printf '%03d' $((clock % 1000)))" \
    "$width" $((width + 8)) $((width + 16)) "$htotal" "$height" $((height + 1)) $((height + 2)) "$vtotal" 2>/dev/null || true
  xrandr --addmode "$output" "$mode" 2>/dev/null || true
  xrandr --output "$output" --mode "$mode" "$@" || fail "cannot switch $output on"
}

# Waits until a command succeeds, for the seconds given.
wait_for() {
  # Bounded by the clock, not by tries: a try that blocks (a bus call to a desktop that
  # does not answer, a screenshot under load) must not stretch the wait past the run's
  # own time limit, where the failure would show no message.
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# The wallpaper checks. A monitor's part of a screenshot ("WxH+X+Y").
crop() { convert "$1" -alpha off -crop "$2" +repage "$3"; }
pixel_at() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }
colour_count() { convert "$1" -format '%k' info:; }

# The primary monitor shows the wallpaper file: all but a few pixels the same (the
# desktop's own icons or panel may cover some; their share is given in %).
check_shows_file() {
  local shot=$1 file=$2 allowed_percent=${3:-0}
  local size total differing
  size=$(identify -format '%wx%h' "$file")
  [ "$(identify -format '%wx%h' "$shot")" = "$size" ] || fail "the monitor is $(identify -format '%wx%h' "$shot"), the file $size"
  differing=$(compare -metric AE "$file" "$shot" null: 2>&1 || true)
  total=$(( ${size%x*} * ${size#*x} ))
  [ "${differing%%.*}" -le $((total * allowed_percent / 100)) ] ||
    fail "the monitor differs from the wallpaper in $differing of $total pixels"
}

# A monitor that shows only its own background: the desktop colour around the small
# picture centred on it, and nothing else (no calendar).
check_background_only() {
  local shot=$1 colour=$2 picture=$3
  local w h
  w=$(identify -format '%w' "$shot")
  h=$(identify -format '%h' "$shot")
  [ "$(pixel_at "$shot" $((w / 2)) $((h / 2)))" = "$picture" ] || fail "no picture at the monitor's centre"
  [ "$(pixel_at "$shot" 3 3)" = "$colour" ] || fail "not the desktop colour in the monitor's corner"
  [ "$(pixel_at "$shot" $((w - 4)) $((h - 4)))" = "$colour" ] || fail "not the desktop colour at the bottom right"
  [ "$(colour_count "$shot")" -le 2 ] || fail "the monitor shows more than the colour and the picture (a calendar?)"
}

# For the desktops reached through a command line: a data folder whose path has a
# space, a semicolon and a quote, which the file's path takes to the program whole.
use_odd_data_home() {
  export XDG_DATA_HOME="$RUN/data home; it's x"
  mkdir -p "$XDG_DATA_HOME"
}
