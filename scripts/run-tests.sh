#!/usr/bin/env bash
# Runs ctest for the presets already built (linux, win32, and sanitize: the Linux unit
# tests with ASan and UBSan) and tests the packages in build/packages by installing them,
# all side by side, each on a virtual X display of its own; then each fuzz target for
# ZORVEL_FUZZ_SECONDS (60 unless set; 0 skips them), as many at once as there are cores.
# Closes with one summary line that counts them all.
# A test that fails is run once more, and counts as passed only if that run passes: a
# desktop or wine started on a loaded machine now and then misses its first moment. Each
# test that passed only on its second run is named before the summary, and the log still
# shows its first failure.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=${ZORVEL_TEST_JOBS:-$(nproc)}
[ "$jobs" -ge 2 ] || jobs=2
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
passed=0
failed=0
second_runs=()

# Each run gets a display of its own: the windows one run clicks into, and the root window
# another reads back, are never shared.
own_display() { env -u DISPLAY -u WAYLAND_DISPLAY scripts/with-display.sh "$@"; }

presets=(linux win32)
[ -d build/sanitize ] && presets+=(sanitize)
declare -A pids
for preset in "${presets[@]}"; do
  own_display ctest --preset "$preset" -j"$jobs" --repeat until-pass:2 >"$logs/$preset" 2>&1 &
  pids[$preset]=$!
done
if [ -d build/packages ]; then
  own_display scripts/test-packages.sh >"$logs/packages" 2>&1 &
  pids[packages]=$!
fi

# ctest prints a failed try as "Test #N: NAME ...***Failed" and the try after it as
# "Test #N: NAME ... Passed".
passed_on_second_run() {
  local name
  for name in $(sed -n 's/.*Test *#[0-9]*: \([^ ]*\) \.*\*\*\*.*/\1/p' "$1" | sort -u); do
    grep -qE "Test +#[0-9]+: $name \.+ +Passed" "$1" && echo "$name"
  done
}

for preset in "${presets[@]}"; do
  wait "${pids[$preset]}"
  echo "=== $preset tests ==="
  cat "$logs/$preset"
  summary=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\1 \2/p' "$logs/$preset" | tail -1)
  if [ -z "$summary" ]; then
    summary="1 1"
    echo "ctest for $preset gave no summary"
  fi
  read -r bad total <<<"$summary"
  passed=$((passed + total - bad))
  failed=$((failed + bad))
  while read -r name; do [ -z "$name" ] || second_runs+=("$preset: $name"); done < <(passed_on_second_run "$logs/$preset")
done
if [ -n "${pids[packages]:-}" ]; then
  wait "${pids[packages]}"
  echo "=== packages ==="
  cat "$logs/packages"
  passed=$((passed + $(grep -c ': passed' "$logs/packages")))
  failed=$((failed + $(grep -c ': FAILED' "$logs/packages")))
fi

# A fixed seed, so that a run here and one in CI try the same inputs as far as each gets.
fuzz_seconds=${ZORVEL_FUZZ_SECONDS:-60}
if [ -d build/sanitize/tests/fuzz ] && [ "$fuzz_seconds" -gt 0 ]; then
  echo "=== fuzz targets, $fuzz_seconds s each ==="
  ZORVEL_FUZZ_SEED=${ZORVEL_FUZZ_SEED:-1} scripts/fuzz.sh "$fuzz_seconds" | tee "$logs/fuzz"
  passed=$((passed + $(grep -c ': passed' "$logs/fuzz")))
  failed=$((failed + $(grep -c ': FAILED' "$logs/fuzz")))
fi
for name in "${second_runs[@]}"; do echo "passed only on its second run: $name"; done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
