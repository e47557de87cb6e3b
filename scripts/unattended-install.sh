#!/usr/bin/env bash
# On the current X display: starts the program in a scratch folder whose settings file
# ticks both automatic options, so it installs today's calendar and ends by itself as it
# does at a log-on; then takes a screenshot of the screen it decorated. Everything it
# writes stays in the scratch folder, which is kept for you to look at.
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/e2e_linux/e2e-lib.sh
exe=$PWD/build/linux/zorvel
demo=$(mktemp -d /tmp/zorvel-demo-XXXXXX)
START=$demo/start
mkdir -p "$START" "$demo/data" "$demo/config"
write_auto_settings
(
  cd "$START"
  unset XDG_CURRENT_DESKTOP GSETTINGS_BACKEND WAYLAND_DISPLAY QT_QPA_PLATFORM
  export XDG_DATA_HOME=$demo/data XDG_CONFIG_HOME=$demo/config LC_ALL=ru_RU.UTF-8
  exec timeout 60 "$exe"
) 2>/dev/null
wallpaper=$(ls "$demo"/data/zorvel/MonPapierPeint*.bmp)
import -window root "$demo/screen.png"
echo "Settings file:  $START/SaveCalendar.zorv (both automatic options ticked)"
echo "Wallpaper file: $wallpaper"
echo "Screenshot:     $demo/screen.png"
