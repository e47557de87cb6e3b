#!/usr/bin/env bash
# A user's session with the real widgets, driven through the X server: a check box, a
# radio group, a position button, a margin typed out of range and left, a frame chooser
# typed into, a colour taken with the eyedropper from another box, a colour confirmed in
# the colour dialog; "Выход" then writes every change into the settings file, and Qt
# leaves nothing of its own in the user's configuration folder.
set -euo pipefail
source "$(dirname "$0")/e2e-lib.sh"
exe=$1
place_tool=$2
require_display
make_run
use_accessibility

launch "$exe"
wait_for_window 'Зорвель \(с изменениями' >/dev/null

click AfficheSemaine      # "Показывать номера недель"
click Debutsemaine 1      # "С воскресенья"
click MMPos1              # calendar pad: top left
click MMHaut              # margin "Вниз"
xdotool key ctrl+a type 5000
click MMBas               # another field takes the focus: the typed margin is limited
click EncadreJour         # the weekdays' frame chooser, typed into
xdotool type x
# The weekdays' text eyedropper dragged onto the yellow box of today's background.
from=$(place_of ImagePipetteJour) && to=$(place_of ShapeFondJourEnCours) || fail "no eyedropper or box"
# shellcheck disable=SC2086
xdotool mousemove $from mousedown 1
sleep 0.2
xdotool mousemove_relative 40 40
sleep 0.2
# shellcheck disable=SC2086
xdotool mousemove $to
sleep 0.2
xdotool mouseup 1
click ShapeCadreJour      # the weekdays' frame colour: the dialog opens on black
dialog=$(wait_for_window '^Выбор цвета$')  # Qt's own title, in the run's Russian
xdotool key Return
wait_until_hidden "$dialog"

click BitBtn1             # "Выход"
check_ended_well
settings=$(tr -d '\r' <"$START/SaveCalendar.zorv")
# Line 7: the weekdays' text in the eyedropper's yellow, their frame in the dialog's
# black; line 8: their frame chooser holds no frame's name.
expected=$(first_run_settings "$(date +%d.%m.%Y)" "0 0" "" "1 1 0 0 1 1 0 1 2 0 1 1 10 10 1000 10" | tr -d '\r' |
  sed -e '7s/^-2147483643 12615680 12632256 /65535 12615680 0 /' -e '8s/^2 /-1 /')
[ "$settings" = "$expected" ] || fail "the settings file is
$settings"
leftovers=$(find "$XDG_CONFIG_HOME" -mindepth 1)
[ -z "$leftovers" ] || fail "written into the configuration folder: $leftovers"
echo "ok: every change is in the settings file, nothing else was written"
