#!/usr/bin/env bash
# Builds the Linux program (installing what it needs) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset linux >/dev/null
cmake --build --preset linux
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Built build/linux/zorvel. It needs a graphical display (X11 or Wayland) to open its window;"
  echo "none is set here (DISPLAY and WAYLAND_DISPLAY are empty)."
  exit 0
fi
exec build/linux/zorvel "$@"
