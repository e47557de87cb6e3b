#!/usr/bin/env bash
# Runs ctest for the presets already built (linux, win32, then sanitize: the Linux tests
# with ASan and UBSan), then each fuzz target for a short while when the fuzz preset is
# built, and closes with one summary line that counts them all.
set -uo pipefail
cd "$(dirname "$0")/.."
passed=0
failed=0
presets=(linux win32)
[ -d build/sanitize ] && presets+=(sanitize)
for preset in "${presets[@]}"; do
  echo "=== $preset tests ==="
  log=$(mktemp)
  ctest --preset "$preset" -j2 2>&1 | tee "$log"
  total=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\2/p' "$log" | tail -1)
  bad=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -1)
  if [ -z "$total" ]; then total=1; bad=1; echo "ctest for $preset gave no summary"; fi
  passed=$((passed + total - bad))
  failed=$((failed + bad))
  rm -f "$log"
done
if [ -d build/fuzz/tests/fuzz ]; then
  echo "=== fuzz targets, ${ZORVEL_FUZZ_SECONDS:-60} s each ==="
  log=$(mktemp)
  # A fixed seed: the same inputs that passed here are tried in CI, so a test run fails
  # for a change, not for a new draw; the long runs with fresh seeds are scripts/fuzz.sh's.
  # The metafile (.wmf) target is left out here while it still finds pictures that draw
  # with a pen scaled to hundreds of pixels, which libwmf takes tens of seconds over;
  # scripts/fuzz.sh runs it.
  ZORVEL_FUZZ_SEED=${ZORVEL_FUZZ_SEED:-1} scripts/fuzz.sh "${ZORVEL_FUZZ_SECONDS:-60}" settings jpeg bmp ico emf |
    tee "$log"
  passed=$((passed + $(grep -c ': passed' "$log")))
  failed=$((failed + $(grep -c ': FAILED' "$log")))
  rm -f "$log"
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
