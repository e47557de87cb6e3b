# The settings file a first run writes at 96 dots per inch, shared by the shell tests of
# both programs. Sourced, not run.
#
# first_run_settings DATE OPTIONS [PICTURE [FIRST_LINE]]
#   DATE, line 9: the last install's date, as the file holds it; OPTIONS, line 10: the
#   two automatic-run options ("1 1"); PICTURE, line 2: the background picture, none
#   when empty; FIRST_LINE: the layout, the first run's when empty.
first_run_settings() {
  printf '%s\r\n' "${4:-1 6 0 0 1 1 0 0 2 0 0 1 10 10 20 10}" "0 ${3:-}" \
    '0 Times New Roman' '0 Times New Roman' '0 Times New Roman' '13 1 13 1 14 1' \
    '-2147483643 12615680 12632256 255 65535 12632256 128 12615680 12632256 16776960 12615680 12632256 65535 12632256 12632256 16777215 16711680 12632256' \
    '2 40 2 0 2 40 2 40 2 40 2 70' "0 $1" "$2"
}
