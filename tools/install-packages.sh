#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when any is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev python3-glad libglm-dev libstb-dev
  libgl1-mesa-dri libegl1 libegl-mesa0 libgles2
  fonts-dejavu-core fonts-noto-core
  libopenal-dev libvorbis-dev librecast-dev libbullet-dev nlohmann-json3-dev libcurl4-openssl-dev
  googletest libgmock-dev libbenchmark-dev librsvg2-bin openssl
  openjdk-17-jdk-headless
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
