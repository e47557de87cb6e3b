#!/usr/bin/env bash
# Runs a Windows program under wine in the project's own prefix, making the prefix on
# first use. Needs an X display (the test script starts Xvfb).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export WINEPREFIX=${ZORVEL_WINEPREFIX:-${WINEPREFIX:-$HOME/.cache/zorvel-wine}}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export LANG=${ZORVEL_WINE_LANG:-ru_RU.UTF-8}
export LC_ALL=$LANG
"$here/wine-prefix.sh"
exec wine "$@"
