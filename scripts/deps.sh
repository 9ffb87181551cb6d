#!/usr/bin/env bash
# Installs, with apt, exactly the Debian packages the project needs that are missing, and the
# pinned npm packages of the NC back-plot. Idempotent: a machine that has everything installs
# nothing.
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
  python3-ezdxf libdxflib-dev imagemagick xdotool x11-utils
  # LibreCAD's headless dxf2pdf draws the DXF files the program writes, as another reader sees them
  librecad
  # a window manager on the X server of the tests that click through dialogs
  openbox
  # the PDF printer output of the print tests is read back with pdftoppm and pdftotext
  poppler-utils
  # Boost.Geometry (header-only), the independent geometry peer of the solid and cutting-path tests
  libboost-dev
  # libnest2d (header-only, on Clipper and NLopt, which it does not pull in itself), the peer
  # the nesting benchmark compares the automatic nesting with
  libnest2d-dev libpolyclipping-dev libnlopt-cxx-dev
  # the bill of materials' workbook files (libxlsxwriter) and their outline pictures (libpng);
  # openpyxl, with Pillow for the pictures, reads the workbooks back in the tests
  libxlsxwriter-dev libpng-dev python3-openpyxl python3-pil
  # node runs the G-code back-plot that checks the NC programs (tests/nc/peer); npm below
  nodejs
  # the video writer (AVI with Motion JPEG or uncompressed) and ffprobe/ffmpeg that check its files
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev ffmpeg
  # the media player of the picture and video viewer
  qt6-multimedia-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# Debian's npm, unless the node installed brings an npm of its own (such a node conflicts with
# Debian's npm package).
if ! command -v npm >/dev/null 2>&1; then missing+=(npm); fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get -o DPkg::Lock::Timeout=900 update -qq
  $SUDO apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
fi

# The NC back-plot's packages, exactly as the lock file pins them; a warm tree costs nothing.
PEER="$(dirname "$0")/../tests/nc/peer"
if [ ! -f "$PEER/node_modules/.package-lock.json" ] ||
   [ "$PEER/package-lock.json" -nt "$PEER/node_modules/.package-lock.json" ]; then
  (cd "$PEER" && npm ci --no-audit --no-fund --loglevel=error)
fi
