#!/usr/bin/env bash
# Starts the Windows program without a settings file and uses its main window from the
# keyboard alone, through the program's own message loop: Tab and Shift+Tab go through
# the controls in the form's order, Down moves a radio group's choice, Enter in a number
# field opens nothing, the focus comes back to its control after the colour dialog and
# after a minimise and restore, and Space presses "Выход". Prints the table of key
# presses and where the focus went.
#
# Usage: keyboard.sh PROGRAM.exe PLACE_TOOL.exe PROBE.exe
set -euo pipefail
program=$1
place_tool=$2
probe_tool=$3
source "$(dirname "${BASH_SOURCE[0]}")/e2e-common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/e2e-window.sh"

focus() { "$wine_run" "$probe_tool" focus | tr -d '\r'; }

printf '%-28s %s\n' "key" "focus after it"
# Checks where the focus is after the step named $1.
expect() {
  local got
  got=$(focus)
  printf '%-28s %s\n' "$1" "$got"
  [ "$got" = "$2" ] || fail "after $1 the focus is on '$got', not on '$2'"
}
# Another program's window on the shared display may take the activation from ours;
# a click on a label gives it back (and the focus returns to its control) before a key.
keep_active() {
  [ "$(focus)" != none ] && return
  echo "(window reactivated)"
  click Label13
}
press() {
  keep_active
  xdotool key "$1"
  sleep 0.2
  expect "$1" "$2"
}

enter_start_folder
start_program
click Label13  # a label: the window becomes active, no control is clicked
expect "(window shown)" "Sens 1 checked"

order=(
  "semaine 0 checked" "joursemaine 0 checked" "Libellemois 0 checked" "Debutsemaine 0 checked"
  "Arrange_Image 2 checked" SpinEdit1 SpinEdit2 AfficheSemaine afficheannee CheckBox1 CheckBox2
  MMGauche MMHaut MMDroite MMBas
  EncadreJour Trans_Jour EncadreJourEnCours Trans_JourEnCours EncadreNoSemaine Trans_NoSemaine
  Encadre_WeekEnd Trans_WeekEnd EnCadreSemaine Trans_Semaine EnCadreMois Trans_Mois
  BitBtn1 "Sens 1 checked"
)
for next in "${order[@]}"; do press Tab "$next"; done
press shift+Tab BitBtn1
press shift+Tab Trans_Mois
press Return Trans_Mois
wait_for_no_window '^О программе$' || fail "Enter in a number field opened the about window"

press Tab BitBtn1
press Tab "Sens 1 checked"
press Tab "semaine 0 checked"
press Tab "joursemaine 0 checked"
press Down "joursemaine 1 checked"

click ShapeJourFonte
wait_for_window '^Выбор цвета$' >/dev/null || fail "the colour dialog never showed"
xdotool key Escape
wait_for_no_window '^Выбор цвета$' || fail "Esc left the colour dialog open"
sleep 0.5
expect "(colour dialog, Esc)" "joursemaine 1 checked"

state() { "$wine_run" "$probe_tool" state | tr -d '\r'; }
"$wine_run" "$probe_tool" minimise
sleep 0.5
[ "$(state)" = minimised ] || fail "the window did not minimise"
"$wine_run" "$probe_tool" restore
sleep 0.5
[ "$(state)" = shown ] || fail "the window did not come back"
expect "(minimise, restore)" "joursemaine 1 checked"

press shift+Tab "semaine 0 checked"
press shift+Tab "Sens 1 checked"
press shift+Tab BitBtn1
xdotool key space
program_ended || fail "Space on Выход did not end the program"
pid=
no_wine_faults
echo "space                        (program ended)"

# "Сокращенные" is the seventh number of the first line.
first_line=$(head -n 1 SaveCalendar.zorv | tr -d '\r')
[ "$(cut -d' ' -f7 <<<"$first_line")" = 1 ] || fail "the radio group's new choice was not saved: $first_line"
echo "the keyboard reached every field in order; the choice made with Down was saved"
