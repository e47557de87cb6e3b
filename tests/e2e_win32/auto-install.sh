#!/usr/bin/env bash
# Starts the Windows program with both automatic options ticked and the last install
# dated yesterday: it must install the wallpaper, stamp today's date into the settings
# file and end by itself, leaving no window.
#
# Usage: auto-install.sh PROGRAM.exe [plain|without-shfolder|access-denied]
#   plain             the wallpaper goes to the Windows folder
#   without-shfolder  SHFolder.dll refused: it goes to the current drive's root
#   access-denied     a folder stands in the file's place: it goes to the user's own folder
set -euo pipefail
program=$1
mode=${2:-plain}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wine_run=$here/../../cmake/wine-run.sh
export ZORVEL_WINEPREFIX=${ZORVEL_WINEPREFIX:-$HOME/.cache/zorvel-wine-e2e}

fail() { echo "FAIL: $*" >&2; exit 1; }
reg_value() { "$wine_run" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_SZ *//p"; }

# Made on first use; the short date format comes from the prefix's Russian locale.
short_date=$(reg_value 'HKCU\Control Panel\International' sShortDate)
[ -n "$short_date" ] || fail "no short date format in the prefix"
# Each picture letter run becomes a marker first, so no later rule reads an earlier result.
date_format=$(sed -e 's/yyyy/@Y/; s/yy/@y/; s/dd/@D/; s/d/@d/; s/MM/@N/; s/M/@n/' \
  -e 's/@Y/%Y/; s/@y/%y/; s/@D/%d/; s/@d/%-d/; s/@N/%m/; s/@n/%-m/' <<<"$short_date")

drive_c=$ZORVEL_WINEPREFIX/drive_c
windows_file=$drive_c/windows/MonPapierPeint.bmp
start=$(mktemp -d "$drive_c/zorvel-e2e.XXXXXX")
cleanup() {
  rm -rf "$start" "$drive_c/MonPapierPeint.bmp"
  [ -d "$windows_file" ] && rmdir "$windows_file"
  rm -rf "$drive_c"/users/*/AppData/Local/Зорвель "$drive_c"/users/*/AppData/Local/Zorvel
}
trap cleanup EXIT

settings() {  # the first-run file with both automatic options ticked and $1 as the date
  printf '%s\r\n' '1 6 0 0 1 1 0 0 2 0 0 1 10 10 20 10' '0 ' '0 Times New Roman' '0 Times New Roman' \
    '0 Times New Roman' '13 1 13 1 14 1' \
    '-2147483643 12615680 12632256 255 65535 12632256 128 12615680 12632256 16776960 12615680 12632256 65535 12632256 12632256 16777215 16711680 12632256' \
    '2 40 2 0 2 40 2 40 2 40 2 70' "0 $1" '1 1'
}
settings "$(date -d yesterday +"$date_format")" >"$start/SaveCalendar.zorv"

case $mode in
  plain)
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

reg_delete() { "$wine_run" reg delete 'HKCU\Control Panel\desktop' /v WallPaper /f >/dev/null 2>&1 || true; }
reg_delete
(cd "$start" && timeout 120 "$wine_run" "$program") || fail "the program did not end by itself (status $?)"

# The settings file: the same values, the date now today's.
diff <(settings "$(date +"$date_format")") "$start/SaveCalendar.zorv" || fail "settings file differs"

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
echo "installed $expected_file, registry '$value'"
