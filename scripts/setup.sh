#!/usr/bin/env bash
# Installs what building and testing ZEPHIRA1 needs on Debian 12, skipping what is there.
# Runs apt-get through sudo unless it is already root.
set -euo pipefail

packages=(
  build-essential cmake make
  googletest libgtest-dev libgmock-dev
  clang libclang-rt-14-dev
  freeglut3-dev libglew-dev libopenal-dev libopenal-data
  xvfb xauth xdotool x11-apps x11-utils imagemagick libx11-dev
  python3 python3-numpy
  # The window benchmark watches the screen through DAMAGE and types through XTEST.
  libxdamage1 libxtst6
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
