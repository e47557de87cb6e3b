#!/usr/bin/env bash
# The refresh the system's scheduler starts: `zorvel --refresh` in the start folder, with
# no terminal (setsid, stdin from /dev/null), as a timer or an autostart entry starts it.
# One case of the table per run: what it ends with, what it writes, what it says, and
# that it never shows a window.
#
# Usage: refresh.sh PROGRAM CASE
set -euo pipefail
source "$(dirname "$0")/e2e-lib.sh"
exe=$1
case_name=$2
require_display
make_run

yesterday=$(date -d yesterday +%d.%m.%Y)
today=$(date +%d.%m.%Y)
tomorrow=$(date -d tomorrow +%d.%m.%Y)

# The settings of a start that would not install by itself, with the date given.
write_refresh_settings() { first_run_settings "$1" "0 0" >"$START/SaveCalendar.zorv"; }

# Runs the program as the scheduler does, watching for a window while it runs.
# STATUS, OUT and ERR hold the outcome.
run_refresh() {
  (cd "$START" && exec setsid timeout 60 "$exe" "$@" </dev/null >"$RUN/out" 2>"$RUN/err") &
  local pid=$! shown=""
  while kill -0 "$pid" 2>/dev/null; do
    shown+=$(xdotool search --onlyvisible --name 'Зорвель' 2>/dev/null || true)
    sleep 0.05
  done
  STATUS=0
  wait "$pid" || STATUS=$?
  OUT=$(cat "$RUN/out")
  ERR=$(cat "$RUN/err")
  [ -z "$shown" ] || fail "$case_name: a window showed"
  [ "$STATUS" -lt 124 ] || fail "$case_name: ended with status $STATUS (timeout or signal)"
}

expect_status() {
  [ "$STATUS" -eq "$1" ] || fail "$case_name: status $STATUS, not $1 (stderr: $ERR)"
}

# A failure says so on one line of standard error.
expect_one_error_line() {
  [ "$(printf '%s\n' "$ERR" | grep -c .)" -eq 1 ] || fail "$case_name: stderr is not one line: '$ERR'"
  [[ "$ERR" == "Зорвель: "*"$1"* ]] || fail "$case_name: stderr '$ERR' does not say '$1'"
}

expect_no_wallpaper() {
  if compgen -G "$XDG_DATA_HOME/zorvel/MonPapierPeint*.bmp" >/dev/null; then fail "$case_name: a wallpaper was written"; fi
}

# The settings file is byte for byte what it was.
keep_settings() { cp -p "$START/SaveCalendar.zorv" "$RUN/before"; }
expect_settings_kept() {
  cmp -s "$RUN/before" "$START/SaveCalendar.zorv" || fail "$case_name: the settings file changed"
}

case $case_name in
  due)
    write_refresh_settings "$yesterday"
    keep_settings
    run_refresh --refresh
    expect_status 0
    check_install_date_is_today
    # Everything but the date is as it was.
    diff <(sed 9d "$RUN/before") <(sed 9d "$START/SaveCalendar.zorv") >/dev/null || fail "due: other lines changed"
    bmp=$(wallpaper_of_screen_size)
    check_not_plain "$bmp"
    import -window root "$RUN/root.png"
    differing=$(compare -metric AE "$bmp" "$RUN/root.png" null: 2>&1 || true)
    [ "$differing" = "0" ] || fail "due: the root window differs from the wallpaper in $differing pixels"
    ;;
  today | later)
    [ "$case_name" = today ] && write_refresh_settings "$today" || write_refresh_settings "$tomorrow"
    keep_settings
    run_refresh --refresh
    expect_status 0
    [ -z "$ERR" ] || fail "$case_name: said '$ERR'"
    expect_settings_kept
    expect_no_wallpaper
    ;;
  broken-source)
    # A calendar that cannot be read is named on its line; the calendar is installed.
    write_refresh_settings "$yesterday"
    printf '%s\r\n' "Holidays=ru" "Calendar=off $RUN/missing.ics" >>"$START/SaveCalendar.zorv"
    keep_settings
    run_refresh --refresh
    expect_status 0
    expect_one_error_line "$RUN/missing.ics"
    check_install_date_is_today
    diff <(sed 9d "$RUN/before") <(sed 9d "$START/SaveCalendar.zorv") >/dev/null || fail "$case_name: other lines changed"
    check_not_plain "$(wallpaper_of_screen_size)"
    ;;
  no-file)
    run_refresh --refresh
    expect_status 1
    expect_one_error_line "SaveCalendar.zorv"
    [ ! -e "$START/SaveCalendar.zorv" ] || fail "no-file: a settings file was written"
    expect_no_wallpaper
    ;;
  malformed)
    printf '1 6 x\r\n' >"$START/SaveCalendar.zorv"
    keep_settings
    run_refresh --refresh
    expect_status 1
    expect_one_error_line ""
    expect_settings_kept
    expect_no_wallpaper
    ;;
  damaged-picture)
    # A bitmap cut off inside its header.
    convert -size 64x48 xc:red "BMP3:$RUN/whole.bmp"
    head -c 40 "$RUN/whole.bmp" >"$RUN/damaged.bmp"
    write_refresh_settings "$yesterday"
    sed -i "2s|.*|0 $RUN/damaged.bmp\r|" "$START/SaveCalendar.zorv"
    keep_settings
    run_refresh --refresh
    expect_status 1
    expect_one_error_line "Bitmap"
    expect_settings_kept
    expect_no_wallpaper
    ;;
  install-fails)
    # The wallpaper's folder cannot be made: a file stands where it would go.
    write_refresh_settings "$yesterday"
    keep_settings
    export XDG_DATA_HOME=$RUN/data-is-a-file
    : >"$XDG_DATA_HOME"
    run_refresh --refresh
    expect_status 1
    expect_one_error_line "$XDG_DATA_HOME"
    expect_settings_kept
    ;;
  no-display)
    # The session is gone: its X server or Wayland compositor no longer answers.
    write_refresh_settings "$yesterday"
    keep_settings
    gone=$(unanswered_display) || fail "no display number free of X servers"
    for environment in "DISPLAY=:$gone" "WAYLAND_DISPLAY=zorvel-gone XDG_RUNTIME_DIR=$RUN" "DISPLAY="; do
      (
        unset DISPLAY
        export $environment
        run_refresh --refresh
        expect_status 1
        expect_one_error_line "дисплей"
      )
    done
    STATUS=1 ERR=""
    expect_settings_kept
    expect_no_wallpaper
    ;;
  options)
    run_refresh --help
    expect_status 0
    [[ "$OUT" == *"--refresh"* && "$OUT" == *"--version"* ]] || fail "help: '$OUT'"
    run_refresh --version
    expect_status 0
    [[ "$OUT" =~ ^Зорвель\ [0-9]+\.[0-9]+ ]] || fail "version: '$OUT'"
    run_refresh --frobnicate
    expect_status 2
    [[ "$ERR" == *"--frobnicate"* ]] || fail "unknown option: '$ERR'"
    [ -z "$OUT" ] || fail "unknown option printed '$OUT'"
    run_refresh --refresh --refresh
    expect_status 2
    [ ! -e "$START/SaveCalendar.zorv" ] || fail "options: a settings file was written"
    ;;
  *) fail "unknown case $case_name" ;;
esac
echo "ok: $case_name (status $STATUS${ERR:+, stderr: $ERR})"
