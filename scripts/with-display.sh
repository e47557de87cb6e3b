#!/usr/bin/env bash
# Runs a command with an X display: the current one if set, otherwise a private Xvfb
# started with -noreset (so the root window keeps its pixmap between clients) and
# stopped afterwards. The server picks its own free display number (-displayfd), so
# two runs started at once never take the same one.
set -euo pipefail
source "$(dirname "$0")/../tests/e2e_linux/x-display.sh"
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$@"
fi
number_file=$(mktemp)
Xvfb -displayfd 5 -screen 0 1024x768x24 -noreset -nolisten tcp 5>"$number_file" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true; wait $xvfb_pid 2>/dev/null || true; rm -f "$number_file"' EXIT
use_display_from "$number_file" || echo "the private Xvfb does not answer" >&2
"$@"
