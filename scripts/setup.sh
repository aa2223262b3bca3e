#!/usr/bin/env bash
# Installs what building and testing ZEPHIRA1 needs on Debian 12, skipping what is there.
# Runs apt-get as root: directly when it is run by root, otherwise through sudo; without
# either it names the missing packages and the command that installs them, and stops.
set -euo pipefail

packages=(
  build-essential cmake make
  googletest libgtest-dev
  clang libclang-rt-14-dev
  freeglut3-dev libglew-dev libopenal-dev
  xvfb xauth xdotool x11-apps libx11-dev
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

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    {
      echo "setup.sh: these Debian packages are missing: ${missing[*]}"
      echo "Installing them needs root, and this user is not root and sudo is not installed."
      echo "Run this script as root (for example: su -c 'bash scripts/setup.sh'), or have"
      echo "an administrator run:"
      echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
    } >&2
    exit 1
  fi
  as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y --no-install-recommends "${missing[@]}"
