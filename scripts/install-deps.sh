#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need; does nothing when all are present.
# Usage: install-deps.sh [extra package ...]
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev
  # lupdate and lrelease for the translations, and Qt's own translations of its dialogs and buttons.
  qt6-l10n-tools qt6-translations-l10n
  libzip-dev libssl-dev
  # The benchmark hears from the X server when a window is first drawn.
  libxcb1-dev libxcb-damage0-dev
  # libzip-dev's CMake package refuses to load unless the library's three tools are installed too.
  zipcmp zipmerge ziptool
  libgtest-dev googletest
  fonts-dejavu-core
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
