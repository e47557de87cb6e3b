#!/usr/bin/env bash
# The settings file names a hostile picture and both automatic options are ticked: the
# Windows program must refuse the picture, install the calendar without it and end by
# itself without growing past 400 MiB, and the file it writes names no picture any more.
#
# Usage: hostile-picture.sh PROGRAM.exe CASE REGRESSIONS-FOLDER
#   huge-bmp  a sparse 3 GiB bitmap     fifo  a FIFO no one writes to
#   wmf-pen   a 72-byte metafile drawing an ellipse with a 65 534-unit pen
#   png-huge, png-ztxt, png-iccp, webp-cut, gif-frames, gif-budget, tiff-strips:
#             the hostile pictures of those kinds kept among the fuzz regressions; the
#             PNG bombs and the GIF of 3000 frames are to be drawn, not refused
set -euo pipefail
program=$1
case_name=$2
regressions=$3
source "$(dirname "${BASH_SOURCE[0]}")/e2e-common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../fuzz/kept-hostile-pictures.sh"

start=$(mktemp -d "$drive_c/zorvel-e2e.XXXXXX")
trap 'rm -rf "$start"' EXIT
name=picture
expect=refused
kept() { name+=.${1##*.}; cp "$regressions/$1" "$start/$name"; }
case $case_name in
  huge-bmp) name+=.bmp; printf 'BM' >"$start/$name"; truncate -s 3G "$start/$name" ;;
  fifo) name+=.jpg; mkfifo "$start/$name" ;;
  *)
    kept_hostile_picture "$case_name" || fail "unknown case $case_name"
    kept "$KEPT_PICTURE"
    expect=$KEPT_EXPECT
    ;;
esac
windows_start='C:\'$(basename "$start")

first_run_settings "$(date -d yesterday +"$date_format")" "1 1" "$windows_start\\$name" >"$start/SaveCalendar.zorv"
(cd "$start" && exec timeout 120 "$wine_run" "$program" 2>>"$wine_log") &
pid=$!
# The program's peak resident size, read while it runs from every process under
# timeout (wine's start script and loader come between it and the program): wine
# reserves too much address space for a limit on that.
descendants() {
  local child
  for child in $(pgrep -P "$1"); do
    echo "$child"
    descendants "$child"
  done
}
peak=0
while kill -0 "$pid" 2>/dev/null; do
  for child in $(descendants "$pid"); do
    kb=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$child/status" 2>/dev/null || true)
    [ -z "$kb" ] || [ "$kb" -le "$peak" ] || peak=$kb
  done
  sleep 0.1
done
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program did not end by itself (status $status)"
[ "$peak" -le $((400 * 1024)) ] || fail "the program grew to $peak kB"
no_wine_faults

if [ "$expect" = drawn ]; then
  diff <(first_run_settings "$(date +"$date_format")" "1 1" "$windows_start\\$name") "$start/SaveCalendar.zorv" ||
    fail "the settings file differs: it should keep the picture and today's date"
  echo "ok: $case_name drawn, the calendar installed on it (peak $peak kB)"
else
  diff <(first_run_settings "$(date +"$date_format")" "1 1") "$start/SaveCalendar.zorv" ||
    fail "the settings file differs: it should name no picture and today's date"
  echo "ok: $case_name refused, the calendar installed without it (peak $peak kB)"
fi
