# The running program's main window for the end-to-end scripts: start it, find its
# controls and click them as a person would. Sourced after e2e-common.sh, with $program
# and $place_tool (zorvel_control_place.exe) set.

pid=
start_program() {
  "$wine_run" "$program" 2>>"$wine_log" &
  pid=$!
  wait_for_window '^Зорвель \(' >/dev/null || fail "the main window never showed"
  sleep 1  # let wine finish mapping it before the first click
}

# The X window whose name matches, once it shows (10 s at most). The task-bar button's
# window, of no size, is never the one looked for.
wait_for_window() {
  local window candidate
  for _ in $(seq 1 50); do
    window=
    for candidate in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$candidate")"
      if [ "$WIDTH" -gt 1 ]; then window=$candidate; break; fi
    done
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] && echo "$window"
}

wait_for_no_window() {
  local candidate shown
  for _ in $(seq 1 50); do
    shown=
    for candidate in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$candidate")"
      [ "$WIDTH" -gt 1 ] && shown=1
    done
    [ -z "$shown" ] && return 0
    sleep 0.2
  done
  return 1
}

# Screen point of a control (or of a radio group's ITEM-th button).
place_of() { "$wine_run" "$place_tool" "$@" | tr -d '\r'; }

click() {
  local at
  at=$(place_of "$@") || fail "no control $*"
  # shellcheck disable=SC2086
  xdotool mousemove $at click 1
  sleep 0.3
}

# Clicks at X,Y relative to the top left of the window named $1.
click_in_window() {
  local window x y
  window=$(wait_for_window "$1") || fail "no window '$1'"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  x=$((X + $2)) y=$((Y + $3))
  xdotool mousemove "$x" "$y" click 1
  sleep 0.3
}

program_ended() {
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.2; done
  return 1
}

# The colour of the screen pixel at X,Y, as "R,G,B".
screen_colour_at() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p' | head -n 1; }

# The colour of the screen pixel at the middle of a control, as "R,G,B".
screen_colour_of() {
  local at
  at=$(place_of "$1") || fail "no control $1"
  # shellcheck disable=SC2086
  screen_colour_at $at
}

# Presses "Установить" and waits until the install has named its file in the registry.
install() {
  "$wine_run" reg delete 'HKCU\Control Panel\desktop' /v WallPaper /f >/dev/null 2>&1 || true
  click SpeedButton1
  for _ in $(seq 1 60); do
    [ -n "$(reg_value 'HKCU\Control Panel\desktop' WallPaper)" ] && return 0
    sleep 0.5
  done
  fail "the install never named its wallpaper in the registry"
}
