#!/usr/bin/env bash
# The eyedropper's Wayland path against the real colour-picker portal: xdg-desktop-portal
# with its wlroots backend under headless sway, pipewire running. The portal lets the
# user choose the point with slurp, which waits for a click: a stand-in slurp prints one
# point, and the portal reads the real pixel there.
#   portal-picker.sh PORTAL_PICK
set -euo pipefail
here=$(dirname "$0")
source "$here/e2e-lib.sh"
source "$here/real-desktop-lib.sh"
pick=$1
need pipewire
[ -x /usr/libexec/xdg-desktop-portal ] && [ -x /usr/libexec/xdg-desktop-portal-wlr ] ||
  { echo "SKIP: not installed: xdg-desktop-portal xdg-desktop-portal-wlr" >&2; exit 77; }
make_run
trap 'end_real_desktop_run' EXIT
source "$here/desktop-sway.sh"
start_desktop one
sway_msg output '*' bg '#3c78b4' solid_color >/dev/null

mkdir -p "$RUN/bin"
printf '#!/bin/sh\necho "640,400 1x1"\n' >"$RUN/bin/slurp"
chmod 755 "$RUN/bin/slurp"
chown -R "$SWAY_USER" "$RUN/bin"
export PATH="$RUN/bin:$PATH"
EXTRA_ENV="XDG_CURRENT_DESKTOP=sway" as_user_exec "$SWAY_USER" pipewire >"$RUN/pipewire.log" 2>&1 &
started $!
# The wlr portal gives up at once when pipewire is not listening yet.
wait_for 20 test -S "$XDG_RUNTIME_DIR/pipewire-0" || fail "pipewire did not start: $(tail -n 5 "$RUN/pipewire.log")"
EXTRA_ENV="XDG_CURRENT_DESKTOP=sway" as_user_exec "$SWAY_USER" /usr/libexec/xdg-desktop-portal-wlr >"$RUN/portal-wlr.log" 2>&1 &
started $!
wait_for 20 as_user "$SWAY_USER" dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.GetNameOwner string:org.freedesktop.impl.portal.desktop.wlr ||
  fail "xdg-desktop-portal-wlr did not start: $(tail -n 5 "$RUN/portal-wlr.log")"
EXTRA_ENV="XDG_CURRENT_DESKTOP=sway" as_user_exec "$SWAY_USER" /usr/libexec/xdg-desktop-portal -r >"$RUN/portal.log" 2>&1 &
started $!
# Asked before it owns its name, the bus would start a second portal of its own.
wait_for 20 as_user "$SWAY_USER" dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.GetNameOwner string:org.freedesktop.portal.Desktop ||
  fail "xdg-desktop-portal did not start: $(tail -n 5 "$RUN/portal.log")"

pick=$(program_for_user "$SWAY_USER" "$pick")
colour=$(EXTRA_ENV="QT_QPA_PLATFORM=wayland" as_user "$SWAY_USER" timeout 90 "$pick") ||
  fail "no colour from the portal: $(tail -n 3 "$RUN/portal.log" "$RUN/portal-wlr.log")"
[ "$colour" = "60 120 180" ] || fail "the portal's colour is '$colour', the screen's 60 120 180"
echo "ok: the portal handed over the pixel's colour $colour"
