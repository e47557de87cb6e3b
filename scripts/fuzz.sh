#!/usr/bin/env bash
# Runs the fuzz targets (built by the sanitize preset) for SECONDS each, as many at once as
# the machine has cores (ZORVEL_FUZZ_JOBS sets another number): each has a core. Each
# starts from its seeds, the inputs that ever failed and what earlier runs found worth
# keeping. An input that makes a target fail is copied to tests/fuzz/regressions/<target>/
# (the ordinary tests replay it from there) and the run fails.
# Prints one line per target: "fuzz <target>: passed (Done <runs> runs in <s> second)" or
# "fuzz <target>: FAILED ...".
#
# ZORVEL_FUZZ_SEED fixes libFuzzer's random seed (0, the default, draws one), so a short
# run can be repeated input for input.
#
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
#   (targets: settings calendar jpeg bmp ico wmf emf png gif webp tiff)
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(settings calendar jpeg bmp ico wmf emf png gif webp tiff)
build=build/sanitize

run_one() {
  local target=$1 corpus=$build/corpus/$1 findings=$build/findings/$1 log=$build/logs/$1.log
  mkdir -p "$corpus" "$findings" "$(dirname "$log")" "tests/fuzz/regressions/$target"
  rm -f "$findings"/*
  # A generous -timeout, and slow units kept only past it: on a shared machine a slow
  # input is no hang; a real one runs for minutes.
  "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -seed="${ZORVEL_FUZZ_SEED:-0}" -timeout=30 -report_slow_units=30 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" "$build/tests/fuzz/seeds/$target" "tests/fuzz/regressions/$target" \
    >"$log" 2>&1
  local status=$? summary
  summary=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | tail -n 1)
  local found=0
  for input in "$findings"/*; do
    [ -f "$input" ] || continue
    cp "$input" "tests/fuzz/regressions/$target/"
    found=$((found + 1))
  done
  if [ "$status" -eq 0 ] && [ "$found" -eq 0 ]; then
    echo "fuzz $target: passed (${summary:-no summary})"
  else
    echo "fuzz $target: FAILED with status $status, $found inputs kept in tests/fuzz/regressions/$target (log: $log)"
    grep -v 'libpng warning\|^qt\.' "$log" | tail -n 25 | sed 's/^/    /'
    return 1
  fi
}

jobs=${ZORVEL_FUZZ_JOBS:-$(nproc)}
[ "$jobs" -ge 1 ] || jobs=1
failed=0
for ((i = 0; i < ${#targets[@]}; i += jobs)); do
  pids=()
  for target in "${targets[@]:i:jobs}"; do
    run_one "$target" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=$((failed + 1)); done
done
[ "$failed" -eq 0 ]
