#!/usr/bin/env bash
# fetch-debian-source.sh PACKAGE[=VERSION] DEST: downloads a Debian source package with
# apt-get source into DEST, checks its files against the .dsc, and unpacks it (with
# Debian's patches) into DEST/source.
#
# apt reads a temporary source list of deb-src lines made from this machine's own Debian
# entries, with lists and caches of its own: the machine's apt configuration, lists and
# caches stay as they are, and no other repository is asked.
set -euo pipefail
package=$1
dest=$2

codename=$(. /etc/os-release && echo "${VERSION_CODENAME:?no Debian codename in /etc/os-release}")
work=$(mktemp -d "${TMPDIR:-/tmp}/zorvel-apt.XXXXXX")
trap 'rm -rf "$work"' EXIT
# apt downloads as its own unprivileged user when run as root: it must reach these folders.
chmod 755 "$work"
mkdir -p "$work/parts" "$work/lists/partial" "$work/cache/archives/partial"

# One "deb-src [signed-by=...] URI SUITE COMPONENTS" line per Debian entry of the machine:
# entries whose suite is this release's (bookworm, bookworm-updates, bookworm-security).
debian_entries() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -e 's/#.*//' "$f" |
      sed -n 's/^[[:space:]]*deb[[:space:]]\+\(\[\([^]]*\)\][[:space:]]*\)\?\([^[:space:]]\+\)[[:space:]]\+\([^[:space:]]\+\)[[:space:]]*\(.*\)$/\2|\3|\4|\5/p'
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # deb822 stanzas, blank-line separated; comment lines are dropped first.
    grep -v '^[[:space:]]*#' "$f" | awk -v RS= -F '\n' '{
      types = ""; uris = ""; suites = ""; components = ""; signed = ""; enabled = "yes"
      for (i = 1; i <= NF; i++) {
        key = $i; sub(/:.*/, "", key); value = $i; sub(/^[^:]*:[ \t]*/, "", value)
        if (key == "Types") types = value
        else if (key == "URIs") uris = value
        else if (key == "Suites") suites = value
        else if (key == "Components") components = value
        else if (key == "Signed-By") signed = value
        else if (key == "Enabled") enabled = tolower(value)
      }
      if (enabled == "no" || types !~ /(^| )deb( |$)/) next
      options = signed == "" ? "" : "signed-by=" signed
      nu = split(uris, u, " "); ns = split(suites, s, " ")
      for (a = 1; a <= nu; a++) for (b = 1; b <= ns; b++) printf "%s|%s|%s|%s\n", options, u[a], s[b], components
    }'
  done
}
while IFS='|' read -r options uri suite components; do
  case "$suite" in
  "$codename" | "$codename"-*) ;;
  *) continue ;;
  esac
  echo "deb-src ${options:+[$options] }$uri $suite $components"
done < <(debian_entries) | sort -u >"$work/sources.list"
if [ ! -s "$work/sources.list" ]; then
  echo "fetch-debian-source: no Debian $codename entry in this machine's apt sources" >&2
  exit 1
fi

apt_options=(
  -o "Dir::Etc::SourceList=$work/sources.list" -o "Dir::Etc::SourceParts=$work/parts"
  -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache"
  -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
)
apt-get "${apt_options[@]}" -qq update
rm -rf "$dest"
mkdir -p "$dest/download"
chmod 755 "$dest/download"
# A mirror may lack one of the files; what it did give is still checked below.
(cd "$dest/download" && apt-get "${apt_options[@]}" -qq --download-only source "$package") ||
  echo "fetch-debian-source: apt-get could not fetch every file of $package" >&2

# apt checked the .dsc against the release's signed index; each file the .dsc lists must
# have the SHA-256 the .dsc gives.
dsc=$(find "$dest/download" -maxdepth 1 -name '*.dsc' | head -n 1)
[ -n "$dsc" ] || { echo "fetch-debian-source: apt-get source gave no .dsc" >&2; exit 1; }
awk '/^Checksums-Sha256:/ { on = 1; next } on && /^ / { print $1, $3; next } { on = 0 }' "$dsc" \
  >"$work/sha256"
[ -s "$work/sha256" ] || { echo "fetch-debian-source: $dsc lists no SHA-256 checksums" >&2; exit 1; }
missing=()
while read -r sum name; do
  file="$dest/download/$name"
  if [ ! -f "$file" ]; then
    missing+=("$name")
    continue
  fi
  if [ "$(sha256sum <"$file" | cut -d' ' -f1)" != "$sum" ]; then
    echo "fetch-debian-source: $name does not have the SHA-256 that $(basename "$dsc") gives" >&2
    exit 1
  fi
done <"$work/sha256"

# Debian's own changes (debian/, with its patches) apply when the mirror had them; the
# upstream tarball alone is the last resort, and the result says which one was built.
if [ ${#missing[@]} -eq 0 ]; then
  dpkg-source --no-check -x "$dsc" "$dest/source" >/dev/null
  echo "Debian's changes applied" >"$dest/debian-changes"
else
  orig=$(grep -o '[^ ]*\.orig\.tar\.[a-z0-9]*$' "$work/sha256" || true)
  if [ -z "$orig" ] || [ ! -f "$dest/download/$orig" ] || [ ${#missing[@]} -gt 1 ] ||
    [[ "${missing[0]}" != *.debian.tar.* ]]; then
    echo "fetch-debian-source: missing from the mirror: ${missing[*]}" >&2
    exit 1
  fi
  mkdir -p "$dest/source"
  tar -xf "$dest/download/$orig" -C "$dest/source" --strip-components=1
  echo "Debian's changes NOT applied: the mirror had no ${missing[0]}" >"$dest/debian-changes"
fi
echo "fetch-debian-source: $(basename "$dsc") checked; $(cat "$dest/debian-changes")"
