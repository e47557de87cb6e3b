#!/usr/bin/env bash
# Tests the packages in build/packages (made by `cpack --preset deb` and
# `cpack --preset win32-installer`) by installing them as a user would: the .deb into
# this system (root or sudo; removed afterwards), the Windows installer under wine in a
# fresh prefix. Prints one line per package: "package <name>: passed" or "... FAILED".
set -uo pipefail
cd "$(dirname "$0")/.."
packages=build/packages
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/linux/CMakeCache.txt)
failed=0

run_one() {
  local name=$1 log=$packages/$1.log
  shift
  if "$@" >"$log" 2>&1; then
    echo "package $name: passed ($(tail -n 1 "$log"))"
  else
    echo "package $name: FAILED (log: $log)"
    tail -n 20 "$log" | sed 's/^/    /'
    failed=$((failed + 1))
  fi
}

deb=$packages/zorvel_${version}_amd64.deb
installer=$packages/zorvel-$version-win64-setup.exe
zip=$packages/zorvel-$version-win64-portable.zip
for file in "$deb" "$installer" "$zip"; do
  [ -f "$file" ] || { echo "package $(basename "$file"): FAILED (not made)"; failed=$((failed + 1)); }
done
[ -f "$deb" ] && run_one deb tests/packages/deb-package.sh "$deb"
[ -f "$installer" ] && run_one win32-installer tests/packages/windows-installer.sh "$installer" "$version"
[ -f "$zip" ] && run_one win32-portable tests/packages/portable-zip.sh "$zip" "$version"
[ "$failed" -eq 0 ]
