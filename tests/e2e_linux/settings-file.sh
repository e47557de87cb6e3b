#!/usr/bin/env bash
# The settings file's failures, each seen by a user: a pipe in its place no longer
# blocks the start (the window opens after an error box); a read-only file is refused
# at the close, also for root; a start folder deleted while the program runs is
# reported at the close and the file never goes to the root folder instead.
set -euo pipefail
source "$(dirname "$0")/e2e-lib.sh"
exe=$1
send_close=$2
require_display
make_run

# Starts the program in START, answering the error box that shows first when $1 is
# "error-first"; leaves its pid in $pid and its main window in $main.
start_program() {
  launch "$exe"
  if [ "$1" = error-first ]; then
    local box
    box=$(wait_for_window '^Зорвель$')
    "$send_close" "$box"
  fi
  main=$(wait_for_window 'Зорвель \(с изменениями')
}

# Closes the main window, answers the error box the failed write shows, and waits for
# the program to end.
close_with_error() {
  "$send_close" "$main"
  local box
  box=$(wait_for_window '^Зорвель$')
  [ -n "${ZORVEL_E2E_SHOT:-}" ] && import -window root "$ZORVEL_E2E_SHOT-$1.png"
  "$send_close" "$box"
  check_ended_well "$1"
}

mkfifo "$START/SaveCalendar.zorv"
start_program error-first
"$send_close" "$main"
wait "$pid"
[ -f "$START/SaveCalendar.zorv" ] || fail "the pipe was not replaced by the settings file"
echo "ok: a pipe as the settings file is reported, the window opens, the close writes a file"

first_run_settings 01.01.2020 "0 0" >"$START/SaveCalendar.zorv"
chmod 0444 "$START/SaveCalendar.zorv"
cp "$START/SaveCalendar.zorv" "$RUN/read-only"
start_program none
close_with_error read-only
cmp -s "$START/SaveCalendar.zorv" "$RUN/read-only" || fail "the read-only file was replaced"
echo "ok: a read-only settings file is kept (running as uid $(id -u))"

chmod 0644 "$START/SaveCalendar.zorv"
root_had_one=$([ -e /SaveCalendar.zorv ] && echo yes || echo no)
start_program none
rm -rf "$START"
close_with_error deleted-start
[ "$([ -e /SaveCalendar.zorv ] && echo yes || echo no)" = "$root_had_one" ] || fail "the file went to /"
echo "ok: a start folder deleted while running is reported at the close"
