#!/usr/bin/env bash
# The portable zip holds one folder with the program, of the project's version, and its
# readme, and nothing else.
#
# Usage: portable-zip.sh ZIP VERSION
set -euo pipefail
zip=$1
version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
folder=zorvel-$version-win64-portable
listing=$(python3 -c 'import sys, zipfile; print("\n".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))' "$zip")
[ "$listing" = "$(printf '%s\n' "$folder/README.txt" "$folder/zorvel.exe")" ] || fail "the zip holds: $listing"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
python3 -m zipfile -e "$zip" "$scratch"
product=$(python3 "$(dirname "$0")/version_info.py" "$scratch/$folder/zorvel.exe" | sed -n 's/^ProductVersion=//p')
[ "$product" = "$version" ] || fail "the program's version is '$product'"
echo "ok: $(basename "$zip") holds zorvel.exe $version and README.txt"
