#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headlessly.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}

bash scripts/deps.sh
bash scripts/build.sh

export QT_QPA_PLATFORM=offscreen
export REQUIRE_GL=1
export LIBGL_ALWAYS_SOFTWARE=1
JOBS=${JOBS:-$(nproc)}
cd "$BUILD_DIR"
# One X server for the whole run: the binary of OpenGL tests runs on its xcb platform. ctest runs
# each test binary as a few processes (shards) and still lists, names and counts every test.
xvfb-run -a -s "-screen 0 1920x1080x24" \
  ctest --output-on-failure --no-tests=error -j "$JOBS" "$@"
