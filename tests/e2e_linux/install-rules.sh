#!/usr/bin/env bash
# `cmake --install` puts the program, its desktop entry and its icons where the XDG
# desktops look for them, and the manual page where man looks.
set -euo pipefail
source "$(dirname "$0")/e2e-lib.sh"
build=$1
make_run
cmake --install "$build" --prefix "$RUN/prefix" >/dev/null
[ -x "$RUN/prefix/bin/zorvel" ] || fail "no program in bin/"
entry=$RUN/prefix/share/applications/zorvel.desktop
icons=$RUN/prefix/share/icons/hicolor
[ -f "$entry" ] || fail "no desktop entry"
for key in 'Type=Application' 'Name=Зорвель' 'Exec=zorvel' 'Icon=zorvel'; do
  grep -qx "$key" "$entry" || fail "the desktop entry lacks $key"
done
for size in 32 48 64 128; do
  [ "$(identify -format '%m %wx%h' "$icons/${size}x$size/apps/zorvel.png")" = "PNG ${size}x$size" ] ||
    fail "no $size-pixel PNG icon"
done
grep -q '<svg' "$icons/scalable/apps/zorvel.svg" || fail "no scalable icon"
zcat "$RUN/prefix/share/man/man1/zorvel.1.gz" | grep -q '^\.TH ZORVEL 1' || fail "no manual page"
echo "ok: program, desktop entry, icons and manual page installed"
