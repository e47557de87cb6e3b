#!/usr/bin/env bash
# Runs the README's test command (scripts/test.sh) in a fresh clone of this checkout made
# where a user may well keep one: under a folder closed to other users (mode 700, as
# mktemp -d and many home folders are), in a path with blanks and Cyrillic letters;
# and with another X server on display :97, as another user's or test's may be.
# Whatever in the suite leans on an ordinary path, on other users reaching the checkout
# or on a fixed display number fails here. The clone is removed at the end.
set -uo pipefail
source_tree=$(cd "$(dirname "$0")/.." && pwd)
top=$(mktemp -d)
chmod 700 "$top"
clone="$top/Проекты и тесты/zorvel копия"
other_display=""
cleanup() {
  if [ -n "$other_display" ]; then kill "$other_display" 2>/dev/null; wait "$other_display" 2>/dev/null; fi
  rm -rf "$top"
}
trap cleanup EXIT
# git and Xvfb for what follows; scripts/test.sh installs the rest.
"$source_tree/scripts/install-deps.sh" build || exit 1
mkdir -p "$(dirname "$clone")"
git clone -q "$source_tree" "$clone" || exit 1
if ! [ -e /tmp/.X11-unix/X97 ] && ! [ -e /tmp/.X97-lock ] && command -v Xvfb >/dev/null; then
  Xvfb :97 -screen 0 320x240x24 -nolisten tcp >/dev/null 2>&1 &
  other_display=$!
fi
echo "testing in a clone at $clone"
"$clone/scripts/test.sh"
status=$?
# An input a fuzz target failed on stays with the checkout, as a run there would keep it.
for found in "$clone"/tests/fuzz/regressions/*/*; do
  kept=$source_tree/tests/fuzz/regressions/${found#"$clone"/tests/fuzz/regressions/}
  [ -e "$kept" ] || { mkdir -p "$(dirname "$kept")" && cp "$found" "$kept" && echo "kept a new fuzz input: $kept"; }
done
exit "$status"
