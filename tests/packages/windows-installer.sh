#!/usr/bin/env bash
# The Windows installer as a user meets it, under wine in a fresh prefix: a silent
# install puts the program, its shortcuts (started in the per-user settings folder) and
# its uninstaller in place and lists it in "Apps & features"; the program started from
# its shortcut reads and writes its settings in that folder; a silent uninstall takes
# everything away but the settings, which go only when asked (/REMOVESETTINGS).
#
# Usage: windows-installer.sh INSTALLER.exe VERSION
set -euo pipefail
version=$2
tests=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d /tmp/zorvel-installer-XXXXXX)
# Wine starts a program from a Unix path only when the file may be run, as a download may not.
installer=$scratch/$(basename "$1")
install -m 755 "$1" "$installer"
# A home of its own: wine links the prefix's desktop and documents into it.
export HOME=$scratch/home
mkdir -p "$HOME"
export ZORVEL_WINEPREFIX=$scratch/prefix
trap 'WINEPREFIX=$ZORVEL_WINEPREFIX wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
# Makes the prefix, and gives the settings file's format and the failure helper.
source "$tests/../e2e_win32/e2e-common.sh"
export WINEPREFIX=$ZORVEL_WINEPREFIX

user_dir=$(echo "$drive_c"/users/*/AppData/Roaming | sed 's|/AppData/Roaming$||')
[ -d "$user_dir" ] || fail "no user folder in the prefix"
program_dir="$user_dir/AppData/Local/Programs/Зорвель"
settings_dir="$user_dir/AppData/Roaming/Зорвель"
start_menu_link="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Зорвель.lnk"
desktop_link="$user_dir/Desktop/Зорвель.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvel'
windows_path() { "$wine_run" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
run_and_wait() {
  local status=0
  "$wine_run" "$@" || status=$?
  [ "$status" -eq 0 ] || fail "$(basename "$1") $2 ended with status $status"
  wineserver -w
}

# Both the installer and the program carry the project's version.
version_of() { python3 "$tests/version_info.py" "$1" | sed -n "s/^$2=//p"; }
[ "$(version_of "$installer" ProductName)" = "Зорвель" ] || fail "installer's product name: $(version_of "$installer" ProductName)"
[ "$(version_of "$installer" ProductVersion)" = "$version" ] || fail "installer's version: $(version_of "$installer" ProductVersion)"

run_and_wait "$installer" /S /DESKTOPSHORTCUT
for file in zorvel.exe Uninstall.exe README.txt zoneinfo/zones.tab zoneinfo/America/New_York.ics; do
  [ -f "$program_dir/$file" ] || fail "no $file in $program_dir"
done
[ "$(version_of "$program_dir/zorvel.exe" ProductVersion)" = "$version" ] || fail "program's product version"
[ "$(version_of "$program_dir/zorvel.exe" ProductName)" = "Зорвель" ] || fail "program's product name"
[ -d "$settings_dir" ] || fail "no settings folder $settings_dir"

expected_target=$(windows_path "$program_dir/zorvel.exe")
expected_workdir=$(windows_path "$settings_dir")
for link in "$start_menu_link" "$desktop_link"; do
  [ -f "$link" ] || fail "no shortcut $link"
  fields=$(python3 "$tests/shell_link.py" "$link")
  grep -qxF "target=$expected_target" <<<"$fields" || fail "$link starts: $fields"
  grep -qxF "workdir=$expected_workdir" <<<"$fields" || fail "$link starts in: $fields"
done

# "Apps & features": the name, the version and how to uninstall, quietly too.
[ "$(reg_value "$uninstall_key" DisplayVersion)" = "$version" ] || fail "no DisplayVersion $version"
# (reg.exe writes to a pipe in the OEM code page: the folder's Cyrillic name is left out.)
quiet=$(reg_value "$uninstall_key" QuietUninstallString)
[[ $quiet == '"C:\users\'*'\AppData\Local\Programs\'*'\Uninstall.exe" /S' ]] || fail "QuietUninstallString is '$quiet'"

# Started from its menu shortcut with both automatic options ticked, the program finds
# its settings in the shortcut's folder, installs the calendar, and writes them back
# there with today's date.
settings "$(date -d yesterday +"$date_format")" "1 1" >"$settings_dir/SaveCalendar.zorv"
run_and_wait start /wait /unix "$start_menu_link"
diff <(settings "$(date +"$date_format")" "1 1") "$settings_dir/SaveCalendar.zorv" >&2 ||
  fail "the settings in $settings_dir were not written by a run started from the shortcut"
[ -n "$(reg_value 'HKCU\Control Panel\desktop' WallPaper)" ] || fail "the run from the shortcut installed no wallpaper"

# The uninstaller runs `zorvel.exe --unregister-all` for the daily refresh's tasks and
# goes on whatever it answers, so nothing here depends on its status.
uninstall_and_check() {
  run_and_wait "$program_dir/Uninstall.exe" /S "$@"
  [ ! -e "$program_dir" ] || fail "left in the program folder: $(ls -A "$program_dir")"
  [ ! -e "$start_menu_link" ] || fail "the menu shortcut is still there"
  [ ! -e "$desktop_link" ] || fail "the desktop shortcut is still there"
  if "$wine_run" reg query "$uninstall_key" >/dev/null 2>&1; then fail "still listed in Apps & features"; fi
}
uninstall_and_check
[ -f "$settings_dir/SaveCalendar.zorv" ] || fail "the uninstall took the settings without being asked"

# Asked to, it takes them too.
run_and_wait "$installer" /S
uninstall_and_check /REMOVESETTINGS
[ ! -e "$settings_dir" ] || fail "the settings folder stayed though asked to go: $(ls -A "$settings_dir")"
echo "ok: $(basename "$installer") installs, starts from its shortcut and uninstalls under wine"
