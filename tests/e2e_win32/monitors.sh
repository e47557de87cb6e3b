#!/usr/bin/env bash
# Several monitors under wine: Xorg's dummy driver gives wine real RandR outputs, and wine,
# which has no per-monitor wallpaper class, gets a stand-in of ours that logs every call.
# The program runs its automatic install with a small one-colour picture centred.
#
# Usage: monitors.sh PROGRAM.exe STAND-IN.dll CASE [SHOTS-FOLDER]
#   two             1024 x 768 primary, 1280 x 1024 to its right: each monitor its own file
#   primary-second  the same outputs, the 1280 x 1024 one primary (wine puts it at 0,0 and
#                   the other at -1024,0): the sizes swap
#   one             a single output: one wallpaper for all, through the registry
#   unregistered    two outputs, no class: one wallpaper for all
#   call-fails      two outputs, the class fails SetWallpaper: one wallpaper for all
#
# The run has a wine prefix of its own: it registers a class there and changes the X
# server under wine, which the other tests' shared prefix must not see.
set -euo pipefail
exe=$(realpath "$1")
standin=$(realpath "$2")
case_name=$3
shots=${4:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ZORVEL_WINEPREFIX=${ZORVEL_WINEPREFIX:?the build names the prefix}
export WINEPREFIX=$ZORVEL_WINEPREFIX

#                 X outputs       class       call that fails  per-monitor files
case $case_name in
  two)            layout=two;            class=yes; failing=;             per_monitor=yes ;;
  primary-second) layout=primary-second; class=yes; failing=;             per_monitor=yes ;;
  one)            layout=one;            class=yes; failing=;             per_monitor=no ;;
  unregistered)   layout=two;            class=no;  failing=;             per_monitor=no ;;
  call-fails)     layout=two;            class=yes; failing=SetWallpaper; per_monitor=no ;;
  *) echo "unknown case $case_name" >&2; exit 2 ;;
esac

fail() { echo "FAIL: $*" >&2; exit 1; }
RUN=$(mktemp -d /tmp/zorvel-winmon.XXXXXX)
source "$here/../e2e_linux/real-desktop-lib.sh"
end_wine() { wineserver -k 2>/dev/null || true; }
start=
cleanup() {
  end_wine
  end_started
  [ -z "$start" ] || rm -rf "$start"
  rm -rf "$RUN"
}
trap cleanup EXIT
start_dummy_xorg "$layout"
# A wineserver left from another X server would keep that server's monitors.
end_wine
source "$here/e2e-common.sh"

# Wine's COM looks classes up in HKLM\Software\Classes alone, not in the user's own.
class_key='HKLM\Software\Classes\CLSID\{C2CF3110-460E-4FC1-B9D0-8A1C0C9CC4BD}'
log=$drive_c/zorvel-wallpaper.log
export ZORVEL_WALLPAPER_LOG='C:\zorvel-wallpaper.log' ZORVEL_WALLPAPER_FAIL=$failing
calendar=$drive_c/windows/MonPapierPeint.bmp
other=$drive_c/windows/MonPapierPeintEcran2.bmp
rm -f "$log" "$calendar" "$other"

start=$(mktemp -d "$drive_c/zorvel-e2e.XXXXXX")
windows_start='C:\'$(basename "$start")
cp "$standin" "$start/DesktopWallpaperStandIn.dll"
"$wine_run" reg delete "$class_key" /f >/dev/null 2>&1 || true
if [ "$class" = yes ]; then
  "$wine_run" reg add "$class_key\\InprocServer32" /ve /d "$windows_start\\DesktopWallpaperStandIn.dll" /f >/dev/null
  "$wine_run" reg add "$class_key\\InprocServer32" /v ThreadingModel /d Both /f >/dev/null
fi

# What wine sees of the X server, before the program runs.
"$wine_run" rundll32 "$windows_start\\DesktopWallpaperStandIn.dll,ListMonitors"
seen=$(awk -F'\t' '$1 == "system" {print $2, $3, $4, $5, $6}' "$log" | sort)
case $layout in
  two) expected=$'0 0 1024 768 primary\n1024 0 2304 1024 other' ;;
  primary-second) expected=$'-1024 0 0 768 other\n0 0 1280 1024 primary' ;;
  one) expected='0 0 1024 768 primary' ;;
esac
[ "$seen" = "$expected" ] || fail "wine sees the monitors as: $seen"
primary_size=$(awk -F'\t' '$1 == "system" && $6 == "primary" {print $4 - $2 "x" $5 - $3}' "$log")
other_size=$(awk -F'\t' '$1 == "system" && $6 == "other" {print $4 - $2 "x" $5 - $3}' "$log")
rm -f "$log"

# Calendar at the bottom, a 300 x 200 picture in one colour centred.
convert -size 300x200 xc:'#e01010' "BMP3:$start/picture.bmp"
first_run_settings "$(date -d yesterday +"$date_format")" "1 1" "$windows_start\\picture.bmp" \
  "1 6 0 0 1 1 0 0 0 0 0 1 10 10 20 10" >"$start/SaveCalendar.zorv"
"$wine_run" reg delete 'HKCU\Control Panel\Desktop' /v WallPaper /f >/dev/null 2>&1 || true
# Wine's COM trace tells whether the older path, through Active Desktop, ran.
(cd "$start" && WINEDEBUG=trace+ole timeout 120 "$wine_run" "$exe" 2>"$RUN/wine.err") ||
  fail "the program did not end by itself (status $?): $(grep -av ':trace:' "$RUN/wine.err" | tail -5)"
no_wine_faults "$RUN/wine.err"
active_desktop=$(grep -ac 'trace:ole:CoCreateInstance {75048700-ef1f-11d0-9888-006097deacf9}' "$RUN/wine.err" || true)
if [ -n "$shots" ]; then import -window root "$shots/monitors-$case_name.png"; fi

pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }
colours() { convert "$1" ${2:+-crop "$2" +repage} -format '%k' info:; }
calls() { awk -F'\t' -v call="$1" '$1 == call' "$log" 2>/dev/null || true; }

# Every object the stand-in made is released, and nothing outside the program's few calls.
[ "$(calls object+ | cut -f2 | sort)" = "$(calls object- | cut -f2 | sort)" ] || fail "objects left unreleased: $(cat "$log")"
[ -z "$(calls unexpected)" ] || fail "unexpected calls: $(calls unexpected)"

# The registry names the calendar's file, a calendar of the primary monitor's size.
value=$(reg_value 'HKCU\Control Panel\Desktop' WallPaper)
[ "$value" = 'C:\windows\MonPapierPeint.bmp' ] || fail "the registry names '$value'"
[ "$(identify -format '%wx%h' "$calendar")" = "$primary_size" ] || fail "the calendar is not the primary's size"
[ "$(colours "$calendar")" -gt 2 ] || fail "no calendar drawn in $calendar"

if [ "$per_monitor" = no ]; then
  [ "$active_desktop" -gt 0 ] || fail "Active Desktop was never asked to show the wallpaper"
  if [ "$class" = yes ]; then
    [ -n "$(calls GetMonitorDevicePathCount)" ] || fail "the class was never asked: $(cat "$log" 2>/dev/null)"
  fi
  if [ -n "$failing" ]; then
    [ "$(calls SetWallpaper | wc -l)" = 1 ] || fail "the program went on past the failed call: $(calls SetWallpaper)"
  else
    [ -z "$(calls SetWallpaper)" ] || fail "the monitors were given files: $(calls SetWallpaper)"
    [ ! -e "$other" ] || fail "a file for another monitor was written"
  fi
  echo "ok ($case_name): one wallpaper for all, the registry names the calendar"
  exit 0
fi

[ "$active_desktop" = 0 ] || fail "Active Desktop was asked besides the monitors' class"
id_of() { calls monitor | awk -F'\t' -v place="$1" '$7 == place {print $2}' | head -n 1; }
primary_id=$(id_of primary)
other_id=$(id_of other)
[ -n "$primary_id" ] && [ -n "$other_id" ] || fail "the stand-in was not asked: $(cat "$log")"
[ "$(calls SetPosition)" = $'SetPosition\t0' ] || fail "not centred once: $(calls SetPosition)"
given=$(calls SetWallpaper)
expected=$(printf 'SetWallpaper\t%s\t%s\n' "$other_id" 'C:\windows\MonPapierPeintEcran2.bmp' \
  "$primary_id" 'C:\windows\MonPapierPeint.bmp')
[ "$given" = "$expected" ] || fail "the monitors were given: $given"

# The other monitor's file: its own size, the picture centred on the desktop colour, and
# nothing else.
read -r w h <<<"${other_size/x/ }"
[ "$(identify -format '%wx%h' "$other")" = "$other_size" ] || fail "the other file is not $other_size"
red=$(pixel "$start/picture.bmp" 0 0)
left=$(((w - 300) / 2))
top=$(((h - 200) / 2))
[ "$(colours "$other" "300x200+$left+$top")" = 1 ] || fail "the picture is not whole at the other's centre"
[ "$(pixel "$other" $((w / 2)) $((h / 2)))" = "$red" ] || fail "no picture at the other's centre"
[ "$(pixel "$other" $((left - 1)) $((h / 2)))" != "$red" ] || fail "the picture is wider on the other monitor"
[ "$(pixel "$other" $((w / 2)) $((top - 1)))" != "$red" ] || fail "the picture is taller on the other monitor"
[ "$(colours "$other")" = 2 ] || fail "the other monitor's file holds more than the picture (a calendar?)"
echo "ok ($case_name): the calendar on the primary ($primary_size), the picture alone on the other ($other_size)"
