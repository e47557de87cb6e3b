#!/usr/bin/env bash
# The portable zip holds one folder with the program, of the project's version, its
# readme and libical's time zones (every zone its index names), and nothing else.
#
# Usage: portable-zip.sh ZIP VERSION
set -euo pipefail
zip=$1
version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
folder=zorvel-$version-win64-portable
listing=$(python3 -c 'import sys, zipfile; print("\n".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))' "$zip")
others=$(grep -v "^$folder/zoneinfo/" <<<"$listing" || true)
[ "$others" = "$(printf '%s\n' "$folder/README.txt" "$folder/zorvel.exe")" ] || fail "the zip holds: $others"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
python3 -m zipfile -e "$zip" "$scratch"
zones=$scratch/$folder/zoneinfo
[ -f "$zones/zones.tab" ] || fail "no zoneinfo/zones.tab"
[ "$(wc -l <"$zones/zones.tab")" -gt 300 ] || fail "zoneinfo/zones.tab names only $(wc -l <"$zones/zones.tab") zones"
while read -r _ _ zone; do
  [ -f "$zones/$zone.ics" ] || fail "zoneinfo/zones.tab names $zone, which is not there"
done <"$zones/zones.tab"
product=$(python3 "$(dirname "$0")/version_info.py" "$scratch/$folder/zorvel.exe" | sed -n 's/^ProductVersion=//p')
[ "$product" = "$version" ] || fail "the program's version is '$product'"
echo "ok: $(basename "$zip") holds zorvel.exe $version, README.txt and $(wc -l <"$zones/zones.tab") time zones"
