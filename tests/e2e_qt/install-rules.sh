#!/usr/bin/env bash
# `cmake --install` puts the program, its desktop entry and its icon where the XDG
# desktops look for them.
set -euo pipefail
source "$(dirname "$0")/e2e-lib.sh"
build=$1
make_run
cmake --install "$build" --prefix "$RUN/prefix" >/dev/null
[ -x "$RUN/prefix/bin/zorvel" ] || fail "no program in bin/"
entry=$RUN/prefix/share/applications/zorvel.desktop
icon=$RUN/prefix/share/icons/hicolor/32x32/apps/zorvel.png
[ -f "$entry" ] || fail "no desktop entry"
for key in 'Type=Application' 'Name=Зорвель' 'Exec=zorvel' 'Icon=zorvel'; do
  grep -qx "$key" "$entry" || fail "the desktop entry lacks $key"
done
[ "$(identify -format '%m %wx%h' "$icon")" = "PNG 32x32" ] || fail "the icon is not a 32x32 PNG"
echo "ok: program, desktop entry and icon installed"
