#!/usr/bin/env bash
# Runs a command with an X display: the current one if set, otherwise a private Xvfb
# started with -noreset (so the root window keeps its pixmap between clients) and
# stopped afterwards. The server picks its own free display number (-displayfd), so
# two runs started at once never take the same one.
set -euo pipefail
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$@"
fi
number_file=$(mktemp)
Xvfb -displayfd 5 -screen 0 1024x768x24 -noreset -nolisten tcp 5>"$number_file" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true; wait $xvfb_pid 2>/dev/null || true; rm -f "$number_file"' EXIT
for _ in $(seq 1 100); do
  if [ -s "$number_file" ]; then
    export DISPLAY=":$(head -n 1 "$number_file")"
    xdpyinfo >/dev/null 2>&1 && break
  fi
  sleep 0.1
done
"$@"
