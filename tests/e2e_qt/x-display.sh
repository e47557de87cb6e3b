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
