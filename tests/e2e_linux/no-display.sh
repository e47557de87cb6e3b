#!/usr/bin/env bash
# With no display at all the program says so and fails, without a crash.
set -uo pipefail
source "$(dirname "$0")/e2e-lib.sh"
exe=$1
make_run
unset DISPLAY
status=0
message=$(cd "$START" && timeout 30 "$exe" 2>&1 >/dev/null) || status=$?
[ "$status" -ne 0 ] || fail "the program reported success"
[ "$status" -lt 124 ] || fail "the program ended with status $status (timeout or signal)"
[[ "$message" == *"дисплей"* ]] || fail "unclear message: '$message'"
[ ! -e "$START/SaveCalendar.zorv" ] || fail "a settings file was written"
echo "ok: $message"
