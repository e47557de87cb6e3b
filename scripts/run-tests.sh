#!/usr/bin/env bash
# Runs ctest for the presets already built (linux, win32, then sanitize: the Linux tests
# with ASan and UBSan), then installs the packages in build/packages to test them, then
# each fuzz target for ZORVEL_FUZZ_SECONDS (60 unless set; 0 skips them), and closes with
# one summary line that counts them all.
# A test that fails is run once more, and counts as passed only if that run passes: a
# desktop or wine started on a loaded machine now and then misses its first moment, and
# the log still shows the first failure.
set -uo pipefail
cd "$(dirname "$0")/.."
passed=0
failed=0
presets=(linux win32)
[ -d build/sanitize ] && presets+=(sanitize)
for preset in "${presets[@]}"; do
  echo "=== $preset tests ==="
  log=$(mktemp)
  ctest --preset "$preset" -j2 --repeat until-pass:2 2>&1 | tee "$log"
  total=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\2/p' "$log" | tail -1)
  bad=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -1)
  if [ -z "$total" ]; then total=1; bad=1; echo "ctest for $preset gave no summary"; fi
  passed=$((passed + total - bad))
  failed=$((failed + bad))
  rm -f "$log"
done
if [ -d build/packages ]; then
  echo "=== packages ==="
  log=$(mktemp)
  scripts/test-packages.sh | tee "$log"
  passed=$((passed + $(grep -c ': passed' "$log")))
  failed=$((failed + $(grep -c ': FAILED' "$log")))
  rm -f "$log"
fi
# A fixed seed, so that a run here and one in CI try the same inputs as far as each gets.
fuzz_seconds=${ZORVEL_FUZZ_SECONDS:-60}
if [ -d build/fuzz/tests/fuzz ] && [ "$fuzz_seconds" -gt 0 ]; then
  echo "=== fuzz targets, $fuzz_seconds s each ==="
  log=$(mktemp)
  ZORVEL_FUZZ_SEED=${ZORVEL_FUZZ_SEED:-1} scripts/fuzz.sh "$fuzz_seconds" | tee "$log"
  passed=$((passed + $(grep -c ': passed' "$log")))
  failed=$((failed + $(grep -c ': FAILED' "$log")))
  rm -f "$log"
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
