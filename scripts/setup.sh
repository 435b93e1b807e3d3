#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with. Quiet when all is there.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev
  libstb-dev libfreetype-dev libpng-dev libjpeg-dev libpugixml-dev libbox2d-dev libsqlite3-dev libegl-dev
  libgles-dev libegl-mesa0 libgl1-mesa-dri libgles2 libgtest-dev libgmock-dev libbenchmark-dev
  default-jdk-headless fonts-comic-neue fonts-dejavu-core libcairo2-dev libmp3lame-dev xvfb xauth clang
  libclang-rt-14-dev valgrind)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
