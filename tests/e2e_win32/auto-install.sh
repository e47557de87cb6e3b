#!/usr/bin/env bash
# Starts the Windows program with both automatic options ticked and the last install
# dated yesterday: it must install the wallpaper, stamp today's date into the settings
# file and end by itself, leaving no window.
#
# Usage: auto-install.sh PROGRAM.exe [plain|without-shfolder|access-denied|foreign-date]
#   plain             the wallpaper goes to the Windows folder
#   foreign-date      the date was stamped in another locale's format (ISO 8601): read all the same
#   without-shfolder  SHFolder.dll refused: it goes to the current drive's root
#   access-denied     a folder stands in the file's place: it goes to the user's own folder
set -euo pipefail
program=$1
mode=${2:-plain}
source "$(dirname "${BASH_SOURCE[0]}")/e2e-common.sh"

windows_file=$drive_c/windows/MonPapierPeint.bmp
start=$(mktemp -d "$drive_c/zorvel-e2e.XXXXXX")
cleanup() {
  rm -rf "$start" "$drive_c/MonPapierPeint.bmp"
  if [ -d "$windows_file" ]; then rmdir "$windows_file"; fi
  rm -rf "$drive_c"/users/*/AppData/Local/Зорвель "$drive_c"/users/*/AppData/Local/Zorvel
}
trap cleanup EXIT

first_run_settings "$(date -d yesterday +"$date_format")" "1 1" >"$start/SaveCalendar.zorv"

case $mode in
  plain | foreign-date)
    rm -rf "$windows_file"
    expected_file=$windows_file
    expected_value='C:\windows\MonPapierPeint.bmp'
    ;;
  without-shfolder)
    export WINEDLLOVERRIDES='shfolder=d;mscoree,mshtml='
    rm -f "$drive_c/MonPapierPeint.bmp"
    expected_file=$drive_c/MonPapierPeint.bmp
    expected_value='\MonPapierPeint.bmp'
    ;;
  access-denied)
    rm -rf "$windows_file"
    mkdir "$windows_file"
    expected_file=
    expected_value=
    ;;
  *) fail "unknown mode $mode" ;;
esac

if [ "$mode" = foreign-date ]; then
  first_run_settings "$(date -d yesterday +%Y-%m-%d)" "1 1" >"$start/SaveCalendar.zorv"
fi

reg_delete() { "$wine_run" reg delete 'HKCU\Control Panel\desktop' /v WallPaper /f >/dev/null 2>&1 || true; }
reg_delete
(cd "$start" && timeout 120 "$wine_run" "$program" 2>>"$wine_log") || fail "the program did not end by itself (status $?)"

# The settings file: the same values, the date now today's.
diff <(first_run_settings "$(date +"$date_format")" "1 1") "$start/SaveCalendar.zorv" || fail "settings file differs"

value=$(reg_value 'HKCU\Control Panel\desktop' WallPaper)
if [ "$mode" = access-denied ]; then
  expected_file=$(find "$drive_c/users" -path '*/AppData/Local/*/MonPapierPeint.bmp' | head -n 1)
  [ -n "$expected_file" ] || fail "no wallpaper in the user's local application data"
  [[ $value == 'C:\users\'*'\AppData\Local\'*'\MonPapierPeint.bmp' ]] || fail "registry names '$value'"
else
  [ "$value" = "$expected_value" ] || fail "registry names '$value', expected '$expected_value'"
fi

# A 24-bit BMP of the screen's size (the Xvfb screen is 1024 x 768).
[ -f "$expected_file" ] || fail "no wallpaper file at $expected_file"
header() { od -An -t"$1" -j"$2" -N"$3" "$expected_file" | tr -s ' ' | sed 's/^ //'; }
[ "$(head -c 2 "$expected_file")" = BM ] || fail "not a BMP"
[ "$(header u4 18 8)" = "1024 768" ] || fail "size is $(header u4 18 8)"
[ "$(header u2 28 2)" = 24 ] || fail "$(header u2 28 2) bits per pixel"
no_wine_faults
echo "installed $expected_file, registry '$value'"
