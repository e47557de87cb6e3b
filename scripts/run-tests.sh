#!/usr/bin/env bash
# Runs ctest for both presets (already built) and closes with one summary line.
set -uo pipefail
cd "$(dirname "$0")/.."
passed=0
failed=0
for preset in linux win32; do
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
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
