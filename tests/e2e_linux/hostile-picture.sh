#!/usr/bin/env bash
# The settings file names a hostile picture and both automatic options are ticked: the
# program must refuse the picture, install the calendar without it and end by itself,
# within its memory bound, and the file it writes names no picture any more.
#
# Usage: hostile-picture.sh PROGRAM CASE REGRESSIONS-FOLDER
#   huge-bmp  a sparse 3 GiB bitmap     huge-ico  a sparse 5 GiB icon
#   fifo      a FIFO no one writes to   zero      /dev/zero behind a .bmp name
#   wmf-pen   a 72-byte metafile drawing an ellipse with a 65 534-unit pen
#   wmf-slow  a 140-byte metafile that libwmf plays for seconds of work and more
#   jpeg-cut  a photo cut short: its header reads, its data ends halfway
#   png-huge, png-ztxt, png-iccp, webp-cut, gif-frames, gif-budget, tiff-strips:
#             the hostile pictures of those kinds kept among the fuzz regressions; the
#             PNG bombs and the GIF of 3000 frames are to be drawn, not refused
set -euo pipefail
source "$(dirname "$0")/e2e-lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../fuzz/kept-hostile-pictures.sh"
exe=$1
case_name=$2
regressions=$3
require_display
make_run

picture=$RUN/picture
expect=refused
kept() { picture+=.${1##*.}; cp "$regressions/$1" "$picture"; }
case $case_name in
  huge-bmp) picture+=.bmp; printf 'BM' >"$picture"; truncate -s 3G "$picture" ;;
  huge-ico) picture+=.ico; printf '\0\0\1\0\1\0' >"$picture"; truncate -s 5G "$picture" ;;
  fifo) picture+=.jpg; mkfifo "$picture" ;;
  zero) picture+=.bmp; ln -s /dev/zero "$picture" ;;
  jpeg-cut)
    picture+=.jpg
    { printf 'P6\n640 480\n255\n'; head -c $((640 * 480 * 3)) /dev/urandom; } | cjpeg -quality 90 >"$RUN/whole.jpg"
    head -c $(($(stat -c %s "$RUN/whole.jpg") / 2)) "$RUN/whole.jpg" >"$picture"
    ;;
  *)
    kept_hostile_picture "$case_name" || fail "unknown case $case_name"
    kept "$KEPT_PICTURE"
    expect=$KEPT_EXPECT
    ;;
esac

write_auto_settings
sed -i "2s|.*|0 $picture\r|" "$START/SaveCalendar.zorv"
# Generous bounds that still catch a hang or a file read whole.
cat >"$RUN/bounded" <<END
#!/bin/sh
exec prlimit --as=$((400 * 1024 * 1024)) "$exe"
END
chmod +x "$RUN/bounded"
run_until_it_ends "$RUN/bounded" 60
check_install_date_is_today
line2=$(sed -n 2p "$START/SaveCalendar.zorv" | tr -d '\r')
bmp=$(wallpaper_of_screen_size)
check_not_plain "$bmp"
if [ "$expect" = drawn ]; then
  [ "$line2" = "0 $picture" ] || fail "line 2 lost the picture that was to be drawn: '$line2'"
  echo "ok: $case_name drawn, the calendar installed on it"
else
  [ "$line2" = "0 " ] || fail "line 2 still names a picture: '$line2'"
  echo "ok: $case_name refused, the calendar installed without it"
fi
