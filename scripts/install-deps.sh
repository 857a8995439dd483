#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that building, running and testing the reader need.
# Quiet and quick when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-webengine-dev libgl-dev libjpeg-dev
  libgtest-dev libbenchmark-dev
  python3 python3-pefile binutils-mingw-w64-x86-64 binutils-mingw-w64-i686
  xvfb xauth xdg-utils fonts-dejavu-core
  fonts-hosny-amiri                       # the Arabic of imported collections
  qt6-wayland                             # runs natively on a Wayland session
  desktop-file-utils appstream groff-base # the install test validates the desktop entry, AppStream data, man pages
  dpkg-dev file xdotool x11-utils         # Debian packages (dpkg-shlibdeps), the installed reader led by keys
  dbus-x11                                # the no-process-left test: what a reader could leave behind
  nlohmann-json3-dev                      # mirtovan-import reads the datasets' JSON
  at-spi2-core dbus-daemon python3-gi gir1.2-atspi-2.0 # the screen reader's test: the AT-SPI bus and a client
  openbox                                 # a window manager for the restart test, which maximises the window
  "$@"                                    # what the caller needs besides
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
