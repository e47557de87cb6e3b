# Shared by the end-to-end scripts: the wine runner, the e2e prefix, its short date
# format and the settings file a first run writes. Sourced, not run.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../first-run-settings.sh"
wine_run=$here/../../cmake/wine-run.sh
export ZORVEL_WINEPREFIX=${ZORVEL_WINEPREFIX:?the build names the prefix}
drive_c=$ZORVEL_WINEPREFIX/drive_c

# Wine swallows an exception raised in a window procedure it called back ("ignoring
# exception", on its err:seh channel), where Windows may end the program or leave a window
# half made. So that channel stays on, and the program's runs send wine's lines to
# $wine_log (or a log of their own), which no_wine_faults reads once the program is done.
# The runs on one prefix never overlap, so the prefix's log is started afresh by each.
export WINEDEBUG=${WINEDEBUG:--all,err+seh}
wine_log=$ZORVEL_WINEPREFIX.wine.log
mkdir -p "$(dirname "$wine_log")" && : >"$wine_log"

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$wine_log" ]; then tail -n 20 "$wine_log" >&2; fi
  exit 1
}
no_wine_faults() {
  local faults
  faults=$(grep -ahE 'ignoring exception|Unhandled exception|Unhandled page fault|page fault on' "${@:-$wine_log}" || true)
  [ -z "$faults" ] || { printf 'FAIL: wine reported faults in the program:\n%s\n' "$faults" >&2; exit 1; }
}
reg_value() { "$wine_run" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_SZ *//p"; }

# Made on first use; the short date format comes from the prefix's Russian locale. Each
# picture letter run becomes a marker first, so no later rule reads an earlier result.
short_date=$(reg_value 'HKCU\Control Panel\International' sShortDate)
[ -n "$short_date" ] || fail "no short date format in the prefix"
date_format=$(sed -e 's/yyyy/@Y/; s/yy/@y/; s/dd/@D/; s/d/@d/; s/MM/@N/; s/M/@n/' \
  -e 's/@Y/%Y/; s/@y/%y/; s/@D/%d/; s/@d/%-d/; s/@N/%m/; s/@n/%-m/' <<<"$short_date")

# A start folder on the prefix's drive C, made the working folder for the program's run;
# $windows_start is its name as the program sees it. On exit the program, if $pid names
# one still running, is ended and the folder removed.
pid=
enter_start_folder() {
  start=$(mktemp -d "$drive_c/zorvel-e2e.XXXXXX")
  windows_start='C:\'$(basename "$start")
  trap leave_start_folder EXIT
  cd "$start"
}
# The same, with a $scratch folder beside it; both go on exit, and so does $wallpaper.
enter_start_folder_with_scratch() {
  scratch=$(mktemp -d)
  enter_start_folder
  trap 'leave_start_folder; rm -rf "$wallpaper" "$scratch"' EXIT
}
leave_start_folder() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$start"
}
