#!/usr/bin/env bash
# Under Xfce the automatic run sets the backdrop of every monitor on every workspace
# that xfdesktop shows, also those with no properties yet, through xfconf on the
# session bus (here a stand-in on a private bus: run under dbus-run-session).
set -euo pipefail
source "$(dirname "$0")/e2e-lib.sh"
exe=$1
require_display
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || { echo "no session bus: run under dbus-run-session" >&2; exit 77; }
make_run
export XDG_CURRENT_DESKTOP=XFCE
/usr/bin/python3 "$(dirname "$0")/fake-xfconf.py" "$RUN/set.log" >"$RUN/xfconf.out" &
xfconf_pid=$!
trap 'kill $xfconf_pid 2>/dev/null || true; xprop -root -remove _NET_NUMBER_OF_DESKTOPS; rm -rf "$RUN"' EXIT
for _ in $(seq 1 100); do grep -q ready "$RUN/xfconf.out" && break; sleep 0.1; done
grep -q ready "$RUN/xfconf.out" || fail "the stand-in for xfconfd did not start"
# What a window manager announces: two workspaces.
xprop -root -f _NET_NUMBER_OF_DESKTOPS 32c -set _NET_NUMBER_OF_DESKTOPS 2
write_auto_settings
run_until_it_ends "$exe"
check_install_date_is_today
bmp=$(wallpaper_of_screen_size)
[ -n "${ZORVEL_E2E_LOG:-}" ] && cp "$RUN/set.log" "$ZORVEL_E2E_LOG"
for backdrop in monitor0/workspace0 monitorscreen/workspace0 monitorscreen/workspace1; do
  grep -qxF "/backdrop/screen0/$backdrop/last-image=$bmp" "$RUN/set.log" || fail "$backdrop was not set: $(cat "$RUN/set.log")"
  grep -qxF "/backdrop/screen0/$backdrop/image-style=3" "$RUN/set.log" || fail "$backdrop is not stretched"
  # The colour the program found (none here: its usual one), as four channels.
  grep -qxF "/backdrop/screen0/$backdrop/rgba1=[0.275,0.533,0.533,1.000]" "$RUN/set.log" || fail "$backdrop: no colour"
done
echo "ok: every monitor and workspace shows $bmp"
