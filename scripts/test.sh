#!/usr/bin/env bash
# Builds both targets, the Linux build with ASan and UBSan (its unit tests and the fuzz
# targets), and the packages (.deb, Windows installer and zip), and runs every test: the
# native Linux tests, the Windows tests under wine, the sanitized Linux tests and the
# packages installed as a user would (the .deb into this system, so root or sudo), side
# by side on virtual X displays of their own; then each fuzz target for a minute
# (ZORVEL_FUZZ_SECONDS=N sets how long, 0 none). Each step's time from the start is shown.
set -uo pipefail
cd "$(dirname "$0")/.."
step() { printf '[%d:%02d] %s\n' $((SECONDS / 60)) $((SECONDS % 60)) "$*"; }
scripts/install-deps.sh build || exit 1
step "packages for the builds installed"
# The real desktops' packages come while the builds run: the download waits on the network,
# the builds on the processor.
desktops_log=$(mktemp)
trap 'rm -f "$desktops_log"' EXIT
scripts/install-deps.sh desktops >"$desktops_log" 2>&1 &
desktops=$!
for preset in linux win32 sanitize; do
  { cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset"; } || { echo "build of $preset failed"; exit 1; }
  step "$preset built"
done
wait "$desktops" || { cat "$desktops_log"; echo "installing the desktops' packages failed"; exit 1; }
cat "$desktops_log"
step "packages for the desktops installed"
# The packages users install, made afresh from these builds.
rm -rf build/packages
for package in deb win32-installer; do
  cpack --preset "$package" >/dev/null || { echo "packaging $package failed"; exit 1; }
done
step "packages made"
scripts/run-tests.sh
status=$?
step "tests done"
exit "$status"
