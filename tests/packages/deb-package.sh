#!/usr/bin/env bash
# The .deb as a user gets it: lintian finds no error in it, apt installs it with the
# libraries it was found to need, the program answers from /usr/bin and does its job
# there, desktop-file-validate accepts the installed entry, and apt removes it again
# without a trace (what goes where is tests/e2e_linux/install-rules.sh's). It installs into
# this system: root or sudo, and a system without a zorvel package of its own.
#
# Usage: deb-package.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
source "$(dirname "$0")/../e2e_linux/e2e-lib.sh"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo -n"
apt() { $sudo apt-get -o DPkg::Lock::Timeout=900 -qq "$@"; }

if dpkg-query -W -f='${Status}' zorvel 2>/dev/null | grep -q installed; then
  fail "a zorvel package is installed already: this test would replace and remove it"
fi

version=$(dpkg-deb -f "$deb" Version)
depends=$(dpkg-deb -f "$deb" Depends)
# Computed from the program's libraries, not written by hand.
for library in libqt6widgets6 libjpeg62-turbo libc6; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"

removed=0
remove() {
  [ "$removed" -eq 1 ] || apt purge -y zorvel >/dev/null 2>&1 || true
}
make_run
trap 'remove; end_run' EXIT
DEBIAN_FRONTEND=noninteractive apt install -y "$deb" >/dev/null 2>&1 || fail "apt-get could not install $deb"

[ "$(/usr/bin/zorvel --version)" = "Зорвель $version" ] || fail "/usr/bin/zorvel --version says '$(/usr/bin/zorvel --version)'"
desktop-file-validate /usr/share/applications/zorvel.desktop || fail "desktop-file-validate rejects the entry"

# The installed program, with only what the package brought, does its main job: an
# unattended install from a start folder, which stamps today's date into the settings.
require_display
write_auto_settings
(cd "$START" && timeout 60 /usr/bin/zorvel) || fail "the installed program ended with status $?"
wallpaper_of_screen_size
check_install_date_is_today

apt purge -y zorvel >/dev/null 2>&1 || fail "apt-get could not remove the package"
removed=1
[ ! -e /usr/bin/zorvel ] || fail "/usr/bin/zorvel is still there"
[ -z "$(find /usr/share -name 'zorvel*' 2>/dev/null)" ] || fail "files left in /usr/share: $(find /usr/share -name 'zorvel*')"
echo "ok: $(basename "$deb") passes lintian, installs, runs from /usr/bin and goes away again"
