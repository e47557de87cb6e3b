#!/usr/bin/env bash
# A settings file whose last install was stamped under one locale, read at a log-on in
# another: the unattended start still installs and ends, with no box waiting for an answer.
set -euo pipefail
source "$(dirname "$0")/e2e-lib.sh"
exe=$1
make_run
use_own_display 800x600x24
# Russian's short date read in C.UTF-8, and C's read in Russian.
for case in "C.UTF-8 01.01.2020" "ru_RU.UTF-8 12/31/19"; do
  read -r locale stamp <<<"$case"
  export LC_ALL=$locale
  write_auto_settings
  sed -i "9s|.*|0 $stamp\r|" "$START/SaveCalendar.zorv"
  run_until_it_ends "$exe" 30
  line9=$(sed -n 9p "$START/SaveCalendar.zorv" | tr -d '\r')
  [ "$line9" = "0 $(date +%x)" ] || fail "$locale: line 9 is '$line9'"
  echo "ok: '$stamp' read under $locale: installed, and stamped '$line9'"
done
