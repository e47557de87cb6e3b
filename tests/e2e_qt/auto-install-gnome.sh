#!/usr/bin/env bash
# Under GNOME the automatic run records the new file and the desktop colour in the
# desktop's settings (here GLib's key file instead of dconf).
set -euo pipefail
source "$(dirname "$0")/e2e-lib.sh"
exe=$1
require_display
make_run
export XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=keyfile
write_auto_settings
run_until_it_ends "$exe"
check_install_date_is_today
bmp=$(wallpaper_of_screen_size)
check_not_plain "$bmp"
keyfile=$XDG_CONFIG_HOME/glib-2.0/settings/keyfile
[ -f "$keyfile" ] || fail "no key file"
grep -qxF "picture-uri='file://$bmp'" "$keyfile" || fail "picture-uri does not name $bmp: $(cat "$keyfile")"
grep -qE "^primary-color='#[0-9a-fA-F]{6}'$" "$keyfile" || fail "no primary-color: $(cat "$keyfile")"
echo "ok: the key file names $bmp"
