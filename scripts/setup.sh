#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need; only the missing ones.
# Usage: scripts/setup.sh [--tools]   (--tools adds what tools/ needs to regenerate assets)
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config locales
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev
  fonts-noto-core fonts-noto-cjk
  xvfb xauth libxtst-dev
)
if [[ "${1:-}" == "--tools" ]]; then
  packages+=(python3 espeak-ng sox)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=""
if [[ "$(id -u)" -ne 0 ]]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
