#!/usr/bin/env bash
# Builds every fuzz target under fuzz/ with clang (libFuzzer, address and undefined-behaviour
# sanitizers) into build-fuzz/ and runs each for SECONDS seconds (default 60). The corpus grows
# in build-fuzz/corpus/<target>/, seeded from fuzz/corpus/<target>/; a crash, hang or sanitizer
# report leaves its input in fuzz-out/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
SECONDS_EACH=${1:-60}
BUILD_DIR=${FUZZ_BUILD_DIR:-$ROOT/build-fuzz}
OUT_DIR=$ROOT/fuzz-out

bash scripts/deps.sh

export CCACHE_BASEDIR=$ROOT
export CCACHE_NOHASHDIR=1
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/vornel-ccache}
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  CXX=clang++ cmake -S "$ROOT/fuzz" -B "$BUILD_DIR" -G Ninja "${launcher[@]}"
fi
cmake --build "$BUILD_DIR" -j "${JOBS:-$(nproc)}"

mkdir -p "$OUT_DIR"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
for src in "$ROOT"/fuzz/*_fuzz.cpp; do
  name=$(basename "$src" .cpp)
  if [ ! -x "$BUILD_DIR/$name" ]; then
    echo "!! $name is not built: add vn_fuzz_target($name <core sources>) to fuzz/CMakeLists.txt" >&2
    status=1
    continue
  fi
  corpus=$BUILD_DIR/corpus/$name
  mkdir -p "$corpus"
  seeds=()
  if [ -d "$ROOT/fuzz/corpus/$name" ]; then seeds=("$ROOT/fuzz/corpus/$name"); fi
  dict=()
  if [ -f "$ROOT/fuzz/$name.dict" ]; then dict=(-dict="$ROOT/fuzz/$name.dict"); fi
  echo "== $name for ${SECONDS_EACH}s"
  if ! "$BUILD_DIR/$name" -max_total_time="$SECONDS_EACH" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$OUT_DIR/$name-" "${dict[@]}" "$corpus" "${seeds[@]}"; then
    echo "!! $name found a fault; the input is in $OUT_DIR/" >&2
    status=1
  fi
done
exit $status
