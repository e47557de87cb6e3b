#!/usr/bin/env bash
# Builds both targets, the Linux build with ASan and UBSan and the fuzz targets, and the
# packages (.deb, Windows installer and zip), and runs every test: the native Linux tests,
# the Windows tests under wine, the sanitized Linux tests, the packages installed as a
# user would (the .deb into this system, so root or sudo), all on one virtual X display
# (then each fuzz target for a minute; ZORVEL_FUZZ_SECONDS=N sets how long, 0 none).
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh || exit 1
for preset in linux win32 sanitize fuzz; do
  { cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset"; } || { echo "build of $preset failed"; exit 1; }
done
# The packages users install, made afresh from these builds.
rm -rf build/packages
for package in deb win32-installer; do
  cpack --preset "$package" >/dev/null || { echo "packaging $package failed"; exit 1; }
done
exec scripts/with-display.sh scripts/run-tests.sh
