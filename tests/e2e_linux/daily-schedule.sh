#!/usr/bin/env bash
# The menu item "Обновлять календарь каждый день" of the real window registers the daily
# refresh with a real systemd user manager, started here in a mount namespace of its own
# (it refuses to start where systemd is not PID 1, which it tells by /run/systemd/system);
# the unit files pass `systemd-analyze verify`, name the folder and the program, and the
# manager starts the refresh for real. Unticking removes every file. Where no namespace
# can be made (not root), a stand-in systemctl records the calls instead.
#
# The folder and the program's path hold blanks, "$" and Cyrillic, the folder "%" and a
# backslash too (the program's path may hold neither: systemd and GLib would not start it).
set -euo pipefail
if [ "${ZORVEL_IN_NAMESPACE:-}" != 1 ] && [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
  ZORVEL_IN_NAMESPACE=1 exec unshare -m --propagation private bash "$0" "$@"
fi
source "$(dirname "$0")/e2e-lib.sh"
exe=$1
send_close=$2
place_tool=$3
require_display
make_run

odd='папка 100% $HOME \ x'
START="$RUN/$odd"
program_folder="$RUN/программа \$HOME x"
mkdir -p "$START" "$program_folder"
cp "$exe" "$program_folder/zorvel"
program="$program_folder/zorvel"
export XDG_RUNTIME_DIR=$RUN/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
units=$XDG_CONFIG_HOME/systemd/user
autostart_dir=$XDG_CONFIG_HOME/autostart

# A real user manager when this runs in its own namespace, else the stand-in.
real_manager=0
if [ "${ZORVEL_IN_NAMESPACE:-}" = 1 ]; then
  mount -t tmpfs tmpfs /run/systemd
  mkdir /run/systemd/system
  /lib/systemd/systemd --user >"$RUN/manager.log" 2>&1 &
  manager=$!
  trap 'kill $manager 2>/dev/null || true; wait $manager 2>/dev/null || true; end_run' EXIT
  for _ in $(seq 1 100); do
    [ -S "$XDG_RUNTIME_DIR/systemd/private" ] && systemctl --user is-system-running >/dev/null 2>&1 && break
    sleep 0.1
  done
  systemctl --user is-system-running >/dev/null 2>&1 && real_manager=1
fi
if [ "$real_manager" = 0 ]; then
  echo "no user manager could be started here: systemctl is stood in for" >&2
  mkdir -p "$RUN/stand-in" "$XDG_RUNTIME_DIR/systemd"
  cat >"$RUN/stand-in/systemctl" <<END
#!/bin/sh
printf '%s|' "\$@" >>"$RUN/systemctl.calls"
echo >>"$RUN/systemctl.calls"
END
  chmod +x "$RUN/stand-in/systemctl"
  export PATH=$RUN/stand-in:$PATH
  python3 -c 'import socket,sys,time; s=socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(8); time.sleep(300)' \
    "$XDG_RUNTIME_DIR/systemd/private" &
  listener=$!
  trap 'kill $listener 2>/dev/null || true; end_run' EXIT
  for _ in $(seq 1 50); do [ -S "$XDG_RUNTIME_DIR/systemd/private" ] && break; sleep 0.1; done
fi

ours() { find "$XDG_CONFIG_HOME" \( -type f -o -type l \) | sort; }

# Clicks the menu item and waits until the files of the schedule come or go.
click_daily_item() {
  click N2
  for _ in $(seq 1 100); do
    if [ "$1" = on ] && [ -n "$(ls "$units"/*.timer 2>/dev/null)" ]; then return; fi
    if [ "$1" = off ] && [ -z "$(ours)" ]; then return; fi
    sleep 0.1
  done
  fail "the menu item did not turn $1: $(ours)"
}

use_accessibility
first_run_settings 01.01.2020 "0 0" >"$START/SaveCalendar.zorv"
launch "$program"
main=$(wait_for_window 'Зорвель')
click_daily_item on

service=$(cd "$units" && ls *.service)
timer=$(cd "$units" && ls *.timer)
[ "$service" = "zorvel-refresh-$(systemd-escape --path "$START").service" ] || fail "service is named '$service'"
[ "${timer%.timer}" = "${service%.service}" ] || fail "timer is named '$timer'"
entry=$(ls "$autostart_dir"/zorvel-refresh-*.desktop)
systemd-analyze --user verify "$units/$service" "$units/$timer" || fail "systemd-analyze rejects the units"
grep -qx 'OnCalendar=\*-\*-\* 00:00:30' "$units/$timer" || fail "timer: $(cat "$units/$timer")"
grep -qx 'Persistent=true' "$units/$timer" || fail "timer is not persistent"

# The log-on: the autostart entry started by GLib, as GNOME, Xfce and LXDE start it,
# installs when the file holds yesterday.
yesterday=$(date -d yesterday +%d.%m.%Y)
sed -i "9s/.*/0 $yesterday\r/" "$START/SaveCalendar.zorv"
/usr/bin/python3 -c 'import sys; from gi.repository import Gio; Gio.DesktopAppInfo.new_from_filename(sys.argv[1]).launch([], None)' \
  "$entry" || fail "GLib did not start the autostart entry"
for _ in $(seq 1 300); do
  [ "$(sed -n 9p "$START/SaveCalendar.zorv" | tr -d '\r')" = "0 $(date +%d.%m.%Y)" ] && break
  sleep 0.1
done
check_install_date_is_today
wallpaper_of_screen_size >/dev/null

if [ "$real_manager" = 1 ]; then
  [ "$(systemctl --user is-enabled "$timer")" = enabled ] || fail "the timer is not enabled"
  [ "$(systemctl --user is-active "$timer")" = active ] || fail "the timer is not running"
  exec_start=$(systemctl --user show -p ExecStart --value "$service")
  [[ "$exec_start" == *"path=$program ;"*"argv[]=$program --refresh ;"* ]] || fail "ExecStart is '$exec_start'"
  [ "$(systemctl --user show -p WorkingDirectory --value "$service")" = "$START" ] ||
    fail "WorkingDirectory is '$(systemctl --user show -p WorkingDirectory --value "$service")'"

  # The manager starts the refresh itself, with the session's variables a desktop
  # imports: it installs when the file holds yesterday, and does nothing when today.
  sed -i "9s/.*/0 $yesterday\r/" "$START/SaveCalendar.zorv"
  systemctl --user import-environment DISPLAY XDG_DATA_HOME LC_ALL
  systemctl --user start "$service" || fail "the refresh service failed: $(systemctl --user status "$service" 2>&1)"
  check_install_date_is_today
  bmp=$(wallpaper_of_screen_size)
  cp -p "$START/SaveCalendar.zorv" "$RUN/after-refresh"
  systemctl --user start "$service" || fail "the second refresh failed"
  cmp -s "$RUN/after-refresh" "$START/SaveCalendar.zorv" || fail "the refresh of an up-to-date day wrote the file"
  [ "$(wallpaper_of_screen_size)" = "$bmp" ] || fail "the refresh of an up-to-date day installed again"
else
  expected="--user|daemon-reload|
--user|enable|--now|$timer|"
  [ "$(cat "$RUN/systemctl.calls")" = "$expected" ] || fail "systemctl calls: $(cat "$RUN/systemctl.calls")"
  : >"$RUN/systemctl.calls"
fi

click_daily_item off
if [ "$real_manager" = 1 ]; then
  [ -z "$(systemctl --user list-unit-files 'zorvel-*' --no-legend)" ] || fail "units are left in the manager"
else
  expected="--user|disable|--now|$timer|
--user|daemon-reload|"
  [ "$(cat "$RUN/systemctl.calls")" = "$expected" ] || fail "systemctl calls: $(cat "$RUN/systemctl.calls")"
fi

"$send_close" "$main"
check_ended_well
echo "ok: registered and removed with $([ "$real_manager" = 1 ] && echo "a real" || echo "a stand-in") user manager"
