#!/usr/bin/env bash
# The sanitizer build shared by scripts/sanitize.sh and scripts/fuzz.sh: clang with the address
# and undefined-behaviour sanitizers, and libFuzzer's coverage hooks on every object, into
# build-sanitize/ (SANITIZE_BUILD_DIR). Builds the targets given, or everything.
#
# It needs clang and its sanitizer and fuzzer runtimes (libclang-rt-14-dev), which scripts/deps.sh
# installs.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD_DIR=${SANITIZE_BUILD_DIR:-$ROOT/build-sanitize}

bash scripts/deps.sh >&2

export CCACHE_BASEDIR=$ROOT
export CCACHE_NOHASHDIR=1
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/vornel-ccache}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}

if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  sanitizers=address,undefined,float-divide-by-zero
  CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1" \
    -DCMAKE_CXX_FLAGS="-fsanitize=$sanitizers,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer -g" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=$sanitizers" \
    -DVN_BUILD_BENCH=OFF -DVN_BUILD_FUZZ=ON >&2
fi
cmake --build "$BUILD_DIR" -j "${JOBS:-3}" ${1:+--target "$@"} >&2
echo "$BUILD_DIR"
