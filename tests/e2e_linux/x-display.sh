# Sourced. An X server started with -displayfd writes its own free display number: these
# runs never pick one, so runs started at once never share a display.

# Exports DISPLAY from the number the server wrote to FILE once the server answers;
# returns 1 if it has not after about ten seconds.
use_display_from() {
  for _ in $(seq 1 100); do
    if [ -s "$1" ]; then
      export DISPLAY=":$(head -n 1 "$1")"
      xdpyinfo >/dev/null 2>&1 && return 0
    fi
    sleep 0.1
  done
  return 1
}

# Prints a display number that no X server answers now: one that an X server of our own
# took, then gave back when it ended. A fixed number could be another user's display.
unanswered_display() {
  local number_file number pid
  number_file=$(mktemp)
  Xvfb -displayfd 5 -screen 0 64x64x24 -nolisten tcp 5>"$number_file" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 1 100); do
    [ -s "$number_file" ] && break
    sleep 0.1
  done
  number=$(head -n 1 "$number_file")
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  rm -f "$number_file"
  [ -n "$number" ] && ! xdpyinfo -display ":$number" >/dev/null 2>&1 || return 1
  echo "$number"
}
