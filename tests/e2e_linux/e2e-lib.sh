# Shared steps of the end-to-end runs of the Linux program. Each run gets a folder of
# its own for the start directory, XDG_DATA_HOME and XDG_CONFIG_HOME, so nothing of the
# user's desktop settings is read or changed.

source "$(dirname "${BASH_SOURCE[0]}")/x-display.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../first-run-settings.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

require_display() {
  if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
    echo "no X display: run under scripts/with-display.sh" >&2
    exit 77
  fi
}

# RUN: the run's folder, removed at exit; START: the directory the program starts in.
make_run() {
  RUN=$(mktemp -d /tmp/zorvel-e2e-XXXXXX)
  OWN_XVFB="" OWN_BUS=""
  trap 'end_run' EXIT
  START=$RUN/start
  mkdir -p "$START" "$RUN/data" "$RUN/config"
  export XDG_DATA_HOME=$RUN/data XDG_CONFIG_HOME=$RUN/config
  # Short dates as the settings file below writes them.
  export LC_ALL=ru_RU.UTF-8
  unset QT_QPA_PLATFORM XDG_CURRENT_DESKTOP GSETTINGS_BACKEND WAYLAND_DISPLAY
}

end_run() {
  [ -z "${OWN_BUS:-}" ] || kill "$OWN_BUS" 2>/dev/null || true
  if [ -n "$OWN_XVFB" ]; then
    kill "$OWN_XVFB" 2>/dev/null || true
    wait "$OWN_XVFB" 2>/dev/null || true
  fi
  rm -rf "$RUN"
}

# An X server of the run's own with the screen given (as "2304x1024x24"), for runs that
# need a screen size or monitors of their own; stopped when the run ends. After make_run.
use_own_display() {
  rm -f "$RUN/display"
  Xvfb -displayfd 5 -screen 0 "$1" -noreset -nolisten tcp 5>"$RUN/display" >/dev/null 2>&1 &
  OWN_XVFB=$!
  use_display_from "$RUN/display" || fail "Xvfb did not start"
}

# The settings of a first run, with both automatic options ticked and a last install
# long ago: the program installs at start and ends by itself. Optionally a background
# picture and the first line (calendar at the bottom, picture stretched by default).
write_auto_settings() { first_run_settings 01.01.2020 "1 1" "${1:-}" "${2:-}" >"$START/SaveCalendar.zorv"; }

# Starts the program in START for a run driven through its windows; its pid goes to $pid.
launch() {
  (cd "$START" && exec timeout 60 "$1") &
  pid=$!
}

# Waits for the launched program to end, which it must do with status 0. An argument
# names the case in the failure.
check_ended_well() {
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "${1:+$1: }the program ended with status $status"
}

# Runs the program in START until it ends by itself, watching that its window never
# shows. Fails when it outlives the time given or ends with an error.
run_until_it_ends() {
  local exe=$1 seconds=${2:-60}
  (cd "$START" && exec timeout "$seconds" "$exe") &
  local pid=$! shown=0
  while kill -0 "$pid" 2>/dev/null; do
    if xdotool search --onlyvisible --name 'Зорвель' >/dev/null 2>&1; then shown=1; fi
    sleep 0.1
  done
  local status=0
  wait "$pid" || status=$?
  [ "$status" -ne 124 ] || fail "the program did not end within $seconds s"
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
  [ "$shown" -eq 0 ] || fail "the main window was shown"
  if xdotool search --name 'Зорвель' >/dev/null 2>&1; then fail "a window is left"; fi
}

# Line 9 of the settings file holds today's date.
check_install_date_is_today() {
  local line9
  line9=$(sed -n 9p "$START/SaveCalendar.zorv" | tr -d '\r')
  [ "$line9" = "0 $(date +%d.%m.%Y)" ] || fail "line 9 is '$line9'"
}

# The one wallpaper file written, of the screen's size.
wallpaper_of_screen_size() {
  local files=("$XDG_DATA_HOME"/zorvel/MonPapierPeint*.bmp)
  [ "${#files[@]}" -eq 1 ] && [ -f "${files[0]}" ] || fail "wallpaper files: ${files[*]}"
  local screen size
  # awk reads to the end: leaving early would break xdpyinfo's pipe, a failure under pipefail.
  screen=$(xdpyinfo | awk '/dimensions:/ && !seen {print $2; seen = 1}')
  size=$(identify -format '%wx%h' "${files[0]}")
  [ "$size" = "$screen" ] || fail "wallpaper is $size, the screen $screen"
  echo "${files[0]}"
}

# The picture shows more than one colour: something was drawn on the plain background.
check_not_plain() {
  local colours
  colours=$(identify -format '%k' "$1")
  [ "$colours" -gt 1 ] || fail "$1 is one plain colour"
}

# The id of the first visible window whose name matches, once it shows.
wait_for_window() {
  local id
  for _ in $(seq 1 200); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    if [ -n "$id" ]; then
      echo "$id"
      return
    fi
    sleep 0.1
  done
  fail "no window named '$1' showed"
}

wait_until_hidden() {
  for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
  fail "window $1 is still shown"
}

# A session bus of the run's own, on which only the accessibility bus can start, and
# accessibility switched on as a screen reader switches it on: the program then shows
# its widgets over AT-SPI, where $place_tool finds them. Before the program starts.
use_accessibility() {
  local launcher=/usr/libexec/at-spi-bus-launcher
  [ -x "$launcher" ] || fail "no $launcher: the at-spi2-core package is missing"
  mkdir -p "$RUN/bus-services"
  printf '[D-BUS Service]\nName=org.a11y.Bus\nExec=%s\n' "$launcher" >"$RUN/bus-services/org.a11y.Bus.service"
  cat >"$RUN/bus.conf" <<END
<busconfig>
  <type>session</type>
  <listen>unix:path=$RUN/bus</listen>
  <servicedir>$RUN/bus-services</servicedir>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
END
  # The accessibility bus keeps its switch and its socket in the run's folder.
  mkdir -m 700 "$RUN/bus-runtime"
  GSETTINGS_BACKEND=memory XDG_RUNTIME_DIR=$RUN/bus-runtime \
    dbus-daemon --config-file="$RUN/bus.conf" --nofork >/dev/null 2>&1 &
  OWN_BUS=$!
  for _ in $(seq 1 50); do [ -S "$RUN/bus" ] && break; sleep 0.1; done
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$RUN/bus
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null || fail "accessibility did not start"
}

# The screen point at the middle of a control of the running program's window, named as
# in the control table: "CheckBox2", "Form2.BitBtn1", a radio group's button "Debutsemaine 1".
place_of() { "$place_tool" "$@"; }

click() {
  local at
  at=$(place_of "$@") || fail "no control $*"
  # shellcheck disable=SC2086
  xdotool mousemove $at click 1
  sleep 0.2
}
