#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need, when any is
# missing, and the Russian locale that the calendar's names and the Windows tests use.
#   install-deps.sh [all|build|desktops]
# "build" is what the builds and the unit tests need, "desktops" the real desktops the
# end-to-end runs start (most of the download): scripts/test.sh builds while those come.
set -euo pipefail
group=${1:-all}
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev qt6-wayland qt6-translations-l10n qt6-image-formats-plugins libjpeg-dev libpng-dev libglib2.0-dev libx11-dev libxrandr-dev libxext-dev libwmf-dev libemf2svg-dev libical-dev
  clang-14 libclang-rt-14-dev util-linux
  googletest libbenchmark-dev libical-dev
  g++-mingw-w64-x86-64-posix mingw-w64-tools
  wine wine64 xvfb xauth x11-utils x11-apps x11-xserver-utils xdotool imagemagick libjpeg-turbo-progs faketime
  fonts-liberation gsettings-desktop-schemas locales
  dbus-daemon python3-dbus python3-gi at-spi2-core
  systemd librsvg2-bin dpkg-dev file nsis lintian desktop-file-utils
)
# The real desktops the end-to-end runs start headless, Xorg's dummy driver for their two
# monitors, and the colour-picker portal under sway: about 1.1 GB, mostly KDE, without
# the packages they merely recommend.
desktop_packages=(
  xserver-xorg-core xserver-xorg-video-dummy libglib2.0-bin
  xfdesktop4 xfconf xfwm4 pcmanfm pcmanfm-qt sway swaybg grim gnome-shell dconf-cli
  plasma-workspace plasma-desktop qdbus-qt5 xdg-desktop-portal xdg-desktop-portal-wlr pipewire
)
missing_of() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
updated=""
install_missing() {
  local options=("$@")
  local missing
  mapfile -t missing < <(missing_of "${wanted[@]}")
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  [ -n "$updated" ] || $sudo apt-get update -qq
  updated=1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq "${options[@]}" \
    "${missing[@]}" >/dev/null
}
if [ "$group" = desktops ]; then
  wanted=("${desktop_packages[@]}")
  install_missing --no-install-recommends
  exit 0
fi
wanted=("${packages[@]}")
install_missing
if [ "$group" = all ]; then
  wanted=("${desktop_packages[@]}")
  install_missing --no-install-recommends
fi
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  echo "Generating the ru_RU.UTF-8 locale"
  $sudo sed -i 's/^# *ru_RU.UTF-8 UTF-8/ru_RU.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
fi
