#!/usr/bin/env bash
# Runs a Windows program under wine in the project's own prefix, making the prefix on
# first use. Needs an X display (the test script starts Xvfb).
#   wine-run.sh [--default-prefix DIR] PROGRAM ARGS...
# The prefix is $ZORVEL_WINEPREFIX, else DIR (the build's own, as the build passes it).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
default_prefix=
if [ "${1:-}" = --default-prefix ]; then
  default_prefix=$2
  shift 2
fi
export WINEPREFIX=${ZORVEL_WINEPREFIX:-${default_prefix:-${WINEPREFIX:?no wine prefix given}}}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export LANG=${ZORVEL_WINE_LANG:-ru_RU.UTF-8}
export LC_ALL=$LANG
"$here/wine-prefix.sh"
exec wine "$@"
