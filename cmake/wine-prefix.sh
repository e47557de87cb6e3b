#!/usr/bin/env bash
# Makes the wine prefix once: wineboot, and font replacements so that the Windows font
# names the program asks for land on Debian's metric-compatible Liberation fonts (wine's
# own fallback ignores fontconfig's substitutions).
set -euo pipefail
prefix=${WINEPREFIX:?}
[ -f "$prefix/.zorvel-ready" ] && exit 0
mkdir -p "$prefix"
exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/.zorvel-ready" ] && exit 0
wineboot -i >/dev/null 2>&1 || true
key='HKCU\Software\Wine\Fonts\Replacements'
wine reg add "$key" /v "Times New Roman" /d "Liberation Serif" /f >/dev/null 2>&1
wine reg add "$key" /v "Arial" /d "Liberation Sans" /f >/dev/null 2>&1
wine reg add "$key" /v "Courier New" /d "Liberation Mono" /f >/dev/null 2>&1
wineserver -w || true
touch "$prefix/.zorvel-ready"
