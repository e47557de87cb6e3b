#!/usr/bin/env bash
# Builds both targets, the Linux build with ASan and UBSan and the fuzz targets, and runs
# every test: the native Linux tests, the Windows tests under wine, the sanitized Linux
# tests, all on one virtual X display (then each fuzz target for a minute; ZORVEL_FUZZ_SECONDS=N sets how long, 0 none).
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh || exit 1
for preset in linux win32 sanitize fuzz; do
  { cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset"; } || { echo "build of $preset failed"; exit 1; }
done
exec scripts/with-display.sh scripts/run-tests.sh
