#!/usr/bin/env bash
# A user's session with the real widgets, driven through the X server: a check box, a
# radio group, a position button, a margin typed out of range and left, a frame chooser
# typed into, a colour taken with the eyedropper from another box, a colour confirmed in
# the colour dialog; "Выход" then writes every change into the settings file, and Qt
# leaves nothing of its own in the user's configuration folder.
set -euo pipefail
source "$(dirname "$0")/e2e-lib.sh"
exe=$1
require_display
make_run

launch "$exe"
main=$(wait_for_window 'Зорвель \(с изменениями')
client_origin "$main"

click 150 186             # "Показывать номера недель"
click 414 135             # "С воскресенья"
click 36 46               # calendar pad: top left
click 605 211             # margin "Вниз"
xdotool key ctrl+a type 5000
click 703 211             # another field takes the focus: the typed margin is limited
click 344 333             # the weekdays' frame chooser, typed into
xdotool type x
# The weekdays' text eyedropper dragged onto the yellow box of today's background.
xdotool mousemove $((CX + 121)) $((CY + 334)) mousedown 1
sleep 0.2
xdotool mousemove $((CX + 200)) $((CY + 400))
sleep 0.2
xdotool mousemove $((CX + 273)) $((CY + 368))
sleep 0.2
xdotool mouseup 1
click 554 334             # the weekdays' frame colour: the dialog opens on black
dialog=$(wait_for_window '^Выбор цвета$')  # Qt's own title, in the run's Russian
xdotool key Return
wait_until_hidden "$dialog"

click 686 581             # "Выход"
check_ended_well
settings=$(tr -d '\r' <"$START/SaveCalendar.zorv")
expected="1 1 0 0 1 1 0 1 2 0 1 1 10 10 1000 10
0 
0 Times New Roman
0 Times New Roman
0 Times New Roman
13 1 13 1 14 1
65535 12615680 0 255 65535 12632256 128 12615680 12632256 16776960 12615680 12632256 65535 12632256 12632256 16777215 16711680 12632256
-1 40 2 0 2 40 2 40 2 40 2 70
0 $(date +%d.%m.%Y)
0 0"
[ "$settings" = "$expected" ] || fail "the settings file is
$settings"
leftovers=$(find "$XDG_CONFIG_HOME" -mindepth 1)
[ -z "$leftovers" ] || fail "written into the configuration folder: $leftovers"
echo "ok: every change is in the settings file, nothing else was written"
