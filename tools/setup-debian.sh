#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing Kovra need; skips what is there.
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libpugixml-dev libfreetype-dev libpng-dev
  libwxgtk3.2-dev libwxgtk-webview3.2-dev libx11-dev libxfixes-dev
  xvfb xauth fonts-dejavu-core xfonts-base x11-apps x11-utils xdotool imagemagick openbox
  libcppunit-dev libre2-dev libfontconfig-dev libgdk-pixbuf-2.0-dev
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
