#!/usr/bin/env bash
# Builds the Linux program (installing what it needs) and starts it. On a machine
# without a display it shows the program's main job instead: an unattended install on a
# virtual screen, with the wallpaper file and a screenshot to look at.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset linux >/dev/null
cmake --build --preset linux
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/linux/zorvel
fi
echo "No graphical display here (DISPLAY and WAYLAND_DISPLAY are empty): running an unattended"
echo "install on a virtual X display (Xvfb) instead."
exec scripts/with-display.sh scripts/unattended-install.sh
