#!/usr/bin/env bash
# On a desktop whose task bar takes the bottom of the screen (wine's "shell" desktop, 20
# pixels), a calendar anchored at the bottom right keeps its margins from the task bar's
# edge, not from the screen's; the picture still covers the whole screen.
set -euo pipefail
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/e2e-common.sh"

windows_file=$drive_c/windows/MonPapierPeint.bmp
start=$(mktemp -d "$drive_c/zorvel-e2e.XXXXXX")
trap 'rm -rf "$start"' EXIT

# The painted calendar's bottom-right corner on the plain desktop colour, as "right bottom".
calendar_corner() { convert "$windows_file" -trim -format '%[fx:page.x+w] %[fx:page.y+h]' info:; }

# Calendar at the bottom right; margins left 10, right 30, top 20, bottom 40.
install() {
  first_run_settings "$(date -d yesterday +"$date_format")" "1 1" "" "1 5 0 0 1 1 0 0 2 0 0 1 10 30 20 40" \
    >"$start/SaveCalendar.zorv"
  rm -f "$windows_file"
  (cd "$start" && timeout 120 "$wine_run" "$@" 2>>"$wine_log") || fail "the program did not end by itself (status $?)"
  [ -f "$windows_file" ] || fail "no wallpaper file"
  [ "$(identify -format '%wx%h' "$windows_file")" = "1024x768" ] || fail "the picture does not cover the screen"
}

install "$program"
read -r right bottom <<<"$(calendar_corner)"
install explorer /desktop=shell,1024x768 "$program"
inside=$(calendar_corner)
no_wine_faults
[ "$inside" = "$right $((bottom - 20))" ] ||
  fail "above the task bar the calendar ends at $inside; on the whole screen at $right $bottom"
echo "ok: the calendar ends at $inside above the task bar, at $right $bottom without one"
