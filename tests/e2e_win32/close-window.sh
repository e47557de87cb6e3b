#!/usr/bin/env bash
# Starts the Windows program without a settings file and closes its window with
# Alt+F4: the close must go through the form, which writes the first-run settings file,
# and the program must end.
#
# Usage: close-window.sh PROGRAM.exe
set -euo pipefail
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/e2e-common.sh"

enter_start_folder
"$wine_run" "$program" 2>>"$wine_log" &
pid=$!
window=
for _ in $(seq 1 100); do
  window=$(xdotool search --name '^Зорвель \(' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || fail "the main window never showed"
sleep 1  # let wine finish mapping it before the key arrives
xdotool key --window "$window" alt+F4
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$pid" 2>/dev/null; then fail "the program is still running after Alt+F4"; fi
pid=
no_wine_faults

diff <(first_run_settings "$(date +"$date_format")" "0 0") SaveCalendar.zorv || fail "settings file differs from a first run's"
echo "closed through the form; settings written"
