#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game need, when any is missing.
set -euo pipefail

# libjack-jackd2-dev is named because, without Recommends, apt would otherwise swap libjack-jackd2-0 for
# another JACK library to satisfy libsdl2-mixer-dev.
packages=(build-essential cmake xauth qt6-base-dev qt6-svg-dev qt6-image-formats-plugins libsdl2-mixer-dev
          libjack-jackd2-dev libxdamage-dev libxtst-dev xvfb openbox pulseaudio pulseaudio-utils libgtest-dev
          libgmock-dev libbenchmark-dev clang-format clang python3 fonts-dejavu-core)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
