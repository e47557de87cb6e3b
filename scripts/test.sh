#!/usr/bin/env bash
# Builds both targets and runs every test: the native Linux tests, then the Windows
# tests under wine, all on one virtual X display.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh || exit 1
for preset in linux win32; do
  { cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset"; } || { echo "build of $preset failed"; exit 1; }
done
exec scripts/with-display.sh scripts/run-tests.sh
