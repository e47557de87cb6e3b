#!/usr/bin/env bash
# The Windows program started as the Task Scheduler starts it: `zorvel.exe --refresh` in
# the start folder, with no terminal. It installs today's calendar when the settings
# file's last install is yesterday's, does nothing when it is today's, and fails with
# status 1 and one line on standard error, touching nothing, when the file is missing or
# names a damaged picture. A wrong option ends with status 2. No window is made at all,
# not even a hidden one.
#
# Usage: refresh.sh PROGRAM.exe
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/e2e-common.sh"

wallpaper=$drive_c/windows/MonPapierPeint.bmp
enter_start_folder_with_scratch
today=$(date +"$date_format")
yesterday=$(date -d yesterday +"$date_format")

reg_delete() { "$wine_run" reg delete 'HKCU\Control Panel\desktop' /v WallPaper /f >/dev/null 2>&1 || true; }
# Runs the program in the start folder, detached from any terminal, with wine tracing
# every window made in any of the prefix's processes; sets status, out and err (the
# program's own lines) and keeps the windows the program's process made.
run() {
  set +e
  (cd "$start" && WINEDEBUG=+pid,trace+loaddll,trace+win setsid "$wine_run" "$program" "$@" \
    </dev/null >"$scratch/out" 2>"$scratch/err")
  status=$?
  set -e
  no_wine_faults "$scratch/err"
  out=$(cat "$scratch/out")
  # The program's lines begin with its name; wine's own notes say other things.
  err=$(grep -a '^Зорвель: ' "$scratch/err" || true)
  local process
  process=$(grep -a 'trace:loaddll:.*Loaded L".*zorvel.exe"' "$scratch/err" | head -n 1 | cut -d: -f1)
  [ -n "$process" ] || fail "the program's process is not in wine's trace"
  grep -a "^$process:[0-9a-f]*:trace:win:WIN_CreateWindowEx" "$scratch/err" >"$scratch/windows" || true
}
# COM keeps message-only windows (their parent is HWND_MESSAGE, -3), and a process may
# get the desktop's and the message windows' roots; any other window would be one the
# program made.
no_window() {
  local ours
  ours=$(grep -av -e ' #8001 ' -e ' L"Message" ' -e 'parent=FFFFFFFFFFFFFFFD' "$scratch/windows" || true)
  [ -z "$ours" ] || fail "$1: windows were made: $ours"
}

# Due: yesterday's calendar on the screen. The automatic options play no part.
first_run_settings "$yesterday" "0 0" >SaveCalendar.zorv
rm -f "$wallpaper"
reg_delete
run --refresh
[ "$status" = 0 ] || fail "due: status $status, error '$err'"
diff <(first_run_settings "$today" "0 0") SaveCalendar.zorv || fail "due: settings file differs"
[ "$(reg_value 'HKCU\Control Panel\desktop' WallPaper)" = 'C:\windows\MonPapierPeint.bmp' ] || fail "due: no wallpaper set"
[ "$(head -c 2 "$wallpaper")" = BM ] || fail "due: no BMP"
no_window due
echo "due: installed, line 9 now '0 $today'"

# Not due: installed today. Nothing is written.
cp SaveCalendar.zorv "$scratch/today.zorv"
rm -f "$wallpaper"
reg_delete
run --refresh
[ "$status" = 0 ] || fail "today: status $status, error '$err'"
cmp SaveCalendar.zorv "$scratch/today.zorv" || fail "today: settings file rewritten"
[ ! -e "$wallpaper" ] || fail "today: wallpaper written"
[ -z "$(reg_value 'HKCU\Control Panel\desktop' WallPaper)" ] || fail "today: wallpaper set"
no_window today
echo "today: nothing done"

# A damaged picture: status 1, one line, the file as it was.
printf 'BM\x10\x00\x00\x00garbage' >damaged.bmp
first_run_settings "$yesterday" "0 0" "$windows_start\\damaged.bmp" >SaveCalendar.zorv
cp SaveCalendar.zorv "$scratch/damaged.zorv"
run --refresh
[ "$status" = 1 ] || fail "damaged: status $status"
[ "$(printf '%s\n' "$err" | wc -l)" = 1 ] && [ -n "$err" ] || fail "damaged: error is not one line: '$err'"
cmp SaveCalendar.zorv "$scratch/damaged.zorv" || fail "damaged: settings file changed"
[ ! -e "$wallpaper" ] || fail "damaged: wallpaper written"
no_window damaged
echo "damaged picture: status 1, '$err'"

# No settings file: status 1, and none is made.
rm -f SaveCalendar.zorv damaged.bmp
run --refresh
[ "$status" = 1 ] || fail "no file: status $status"
[[ $err == *SaveCalendar.zorv* ]] || fail "no file: error '$err'"
[ ! -e SaveCalendar.zorv ] || fail "no file: a settings file was made"
no_window "no file"
echo "no settings file: status 1, '$err'"

# A wrong option: status 2 and a clear line; help and version on standard output.
run --refrsh
[ "$status" = 2 ] || fail "wrong option: status $status"
[[ $err == *--refrsh* ]] || fail "wrong option: error '$err'"
no_window "wrong option"
wrong=$err
run --help
[ "$status" = 0 ] && [[ $out == *--refresh* ]] && [[ $out == *--unregister-all* ]] || fail "help: '$out'"
run --version
[ "$status" = 0 ] && [[ $out == "Зорвель "* ]] || fail "version: '$out'"
echo "options: wrong one status 2 '$wrong'; help and version printed"
