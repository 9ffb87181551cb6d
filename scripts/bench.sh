#!/usr/bin/env bash
# Runs one benchmark (bash scripts/bench.sh stores) or all of them; they are built by the test
# command and not run in CI.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-$(pwd)/build}
bash scripts/build.sh >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
if [ $# -gt 0 ]; then
  name=$1; shift
  exec "$BUILD_DIR/bench/bench_$name" "$@"
fi
for b in "$BUILD_DIR"/bench/bench_*; do
  echo "== $(basename "$b")"
  "$b"
done
