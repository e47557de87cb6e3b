#!/usr/bin/env bash
# A machine out of threads (a process limit, a cgroup's pids.max) still gets its
# calendar: every thread the program starts itself is refused, and the unattended
# install of a stretched photo ends as usual with the very file a normal run writes.
set -euo pipefail
source "$(dirname "$0")/e2e-lib.sh"
exe=$1
refuse=$2
make_run
use_own_display 1024x768x24
convert -size 1600x1200 gradient:'#204080-#e0c040' -quality 90 "$RUN/photo.jpg"

install_once() {
  rm -rf "$XDG_DATA_HOME/zorvel"
  write_auto_settings "$RUN/photo.jpg"
  run_until_it_ends "$exe"
  check_install_date_is_today
  cp "$(wallpaper_of_screen_size)" "$RUN/$1.bmp"
}

install_once threads
LD_PRELOAD=$refuse install_once refused
check_not_plain "$RUN/refused.bmp"
cmp -s "$RUN/threads.bmp" "$RUN/refused.bmp" || fail "without threads the wallpaper differs"
echo "ok: without threads of its own the program wrote the same wallpaper"
