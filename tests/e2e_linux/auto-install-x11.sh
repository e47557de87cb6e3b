#!/usr/bin/env bash
# On a bare X11 session, a start with both automatic options ticked installs today's
# calendar as the root window's background, stamps today's date and ends unseen.
set -euo pipefail
source "$(dirname "$0")/e2e-lib.sh"
exe=$1
require_display
make_run
write_auto_settings
run_until_it_ends "$exe"
check_install_date_is_today
bmp=$(wallpaper_of_screen_size)
check_not_plain "$bmp"
import -window root "$RUN/root.png"
differing=$(compare -metric AE "$bmp" "$RUN/root.png" null: 2>&1 || true)
[ "$differing" = "0" ] || fail "the root window differs from the wallpaper in $differing pixels"
echo "ok: $bmp is on the root window"
