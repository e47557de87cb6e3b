#!/usr/bin/env bash
# A desktop program we do not know draws its own background over the root window: the
# automatic install fails with an error that names it instead of reporting success, the
# window stays open, and the close writes back the install date it read.
set -euo pipefail
source "$(dirname "$0")/e2e-lib.sh"
exe=$1
send_close=$2
desktop_window=$3
require_display
make_run
write_auto_settings

"$desktop_window" enlightenment Enlightenment 'Рабочий стол' >"$RUN/desktop.out" &
desktop_pid=$!
trap 'kill $desktop_pid 2>/dev/null || true; rm -rf "$RUN"' EXIT
for _ in $(seq 1 50); do grep -q shown "$RUN/desktop.out" && break; sleep 0.1; done
before=$(xprop -root _XROOTPMAP_ID 2>/dev/null || true)

launch "$exe"
# The error box, then the main window once it is dismissed.
box=$(wait_for_window '^Зорвель$')
[ -n "${ZORVEL_E2E_SHOT:-}" ] && import -window root "$ZORVEL_E2E_SHOT"
"$send_close" "$box"
main=$(wait_for_window 'Зорвель \(с изменениями')
kill -0 "$pid" 2>/dev/null || fail "the program ended after the failed install"
[ "$(xprop -root _XROOTPMAP_ID 2>/dev/null || true)" = "$before" ] || fail "the root pixmap was replaced"

"$send_close" "$main"
check_ended_well
line9=$(sed -n 9p "$START/SaveCalendar.zorv" | tr -d '\r')
[ "$line9" = "0 01.01.2020" ] || fail "line 9 is '$line9': the failed install was stamped"
echo "ok: the install failed on the desktop's own window and the date stayed"
