#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need. As root it installs them with
# apt-get; otherwise it prints the one line to run and fails.
set -euo pipefail
packages=(g++ cmake make qt6-base-dev fonts-liberation xvfb xdotool imagemagick python3 clang libclang-rt-14-dev
          clang-format clang-tidy findutils coreutils tar)
# Share codes and their QR codes, the setup sheet's checks, the history database's driver.
packages+=(pkg-config zlib1g-dev libqrencode-dev zbar-tools poppler-utils libqt6sql6-sqlite)
# The desktop entry, file type, icons and Debian package: their checks and scripts/package.sh, scripts/icons.sh.
packages+=(desktop-file-utils shared-mime-info lintian dpkg-dev librsvg2-bin)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
else
    echo "Tunewright needs these Debian packages. Run:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
