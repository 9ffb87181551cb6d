#!/usr/bin/env bash
# Installs, with apt, exactly the Debian packages the project needs that are missing.
# Idempotent: a machine that has everything installs nothing.
set -euo pipefail

PACKAGES=(
  # toolchain
  g++ cmake ninja-build ccache pkg-config clang libclang-rt-14-dev
  # Qt 6 with OpenGL
  qt6-base-dev libqt6opengl6-dev qt6-qpa-plugins libgl-dev libglu1-mesa-dev
  # Qt's own Japanese texts for its dialogs
  qt6-translations-l10n
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # headless display, Mesa software OpenGL, fonts for the Japanese texts
  xvfb xauth libgl1-mesa-dri fonts-ipafont-gothic fonts-ipafont-mincho
  # peers and tools of the tests
  python3-ezdxf libdxflib-dev imagemagick xdotool
  # Boost.Geometry (header-only), the independent geometry peer of the solid and cutting-path tests
  libboost-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
