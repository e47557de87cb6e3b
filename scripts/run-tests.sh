#!/usr/bin/env bash
# Runs ctest for the presets already built (linux, win32, then sanitize: the Linux tests
# with ASan and UBSan), then, when ZORVEL_FUZZ_SECONDS asks for it, each fuzz target for
# that long, and closes with one summary line that counts them all.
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
# Timed fuzzing is asked for with ZORVEL_FUZZ_SECONDS: the metafile readers still have open
# findings (a wide scaled pen that libwmf draws for tens of seconds, an enhanced metafile
# that libemf2svg reads past), so a short run is no steady verdict yet. Every kept input is
# replayed by the ordinary tests in any case.
if [ -d build/fuzz/tests/fuzz ] && [ -n "${ZORVEL_FUZZ_SECONDS:-}" ]; then
  echo "=== fuzz targets, $ZORVEL_FUZZ_SECONDS s each ==="
  log=$(mktemp)
  ZORVEL_FUZZ_SEED=${ZORVEL_FUZZ_SEED:-1} scripts/fuzz.sh "$ZORVEL_FUZZ_SECONDS" | tee "$log"
  passed=$((passed + $(grep -c ': passed' "$log")))
  failed=$((failed + $(grep -c ': FAILED' "$log")))
  rm -f "$log"
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
