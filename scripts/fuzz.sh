#!/usr/bin/env bash
# Builds every fuzz target under fuzz/ (libFuzzer, with the address and undefined-behaviour
# sanitizers: the build of scripts/sanitize_build.sh) and runs each for SECONDS seconds
# (default 60), FUZZ_JOBS (default 3) at a time. The corpus grows in build-sanitize/corpus/<target>/,
# seeded from fuzz/corpus/<target>/; a crash, hang, out-of-memory stop or sanitizer report
# leaves its input in fuzz-out/ and makes the script fail. Each target's figures (runs, seconds,
# findings) are in fuzz-out/<target>.log and summed up at the end. Not run by CI.
#
#   bash scripts/fuzz.sh [SECONDS]   run them all
#   bash scripts/fuzz.sh --seeds     write the seeds the program makes into fuzz/corpus/
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
OUT_DIR=$ROOT/fuzz-out

targets=()
for src in "$ROOT"/fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done

if [ "${1:-}" = "--seeds" ]; then
  BUILD_DIR=$(bash scripts/sanitize_build.sh vn_fuzz_seeds)
  ASAN_OPTIONS=detect_leaks=0 "$BUILD_DIR/fuzz/vn_fuzz_seeds" "$ROOT/fuzz/corpus"
  exit 0
fi
SECONDS_EACH=${1:-60}
BUILD_DIR=$(bash scripts/sanitize_build.sh "${targets[@]}")

mkdir -p "$OUT_DIR"
# Leaks are not sought: every run builds a whole main window and the process ends after it.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:allocator_may_return_null=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen

run_one() {
  local name=$1 corpus=$BUILD_DIR/corpus/$1 seeds=() dict=()
  mkdir -p "$corpus"
  if [ -d "$ROOT/fuzz/corpus/$name" ]; then seeds=("$ROOT/fuzz/corpus/$name"); fi
  if [ -f "$ROOT/fuzz/$name.dict" ]; then dict=(-dict="$ROOT/fuzz/$name.dict"); fi
  # -rss_limit_mb: no input may make a reader take more than 2 GB.
  "$BUILD_DIR/fuzz/$name" -max_total_time="$SECONDS_EACH" -timeout=20 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$OUT_DIR/$name-" "${dict[@]}" "$corpus" "${seeds[@]}" \
    > "$OUT_DIR/$name.log" 2>&1
}

status=0
pids=()
names=()
for name in "${targets[@]}"; do
  echo "== $name for ${SECONDS_EACH}s"
  run_one "$name" &
  pids+=($!)
  names+=("$name")
  while [ "$(jobs -rp | wc -l)" -ge "${FUZZ_JOBS:-3}" ]; do sleep 1; done
done
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "!! ${names[$i]} found a fault; see $OUT_DIR/${names[$i]}.log" >&2
    status=1
  fi
done
printf '%-22s %12s %8s\n' target runs seconds
for name in "${targets[@]}"; do
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$OUT_DIR/$name.log" | grep -o '[0-9]*$' || echo '?')
  secs=$(grep -o 'stat::total_time_s?: *[0-9]*' "$OUT_DIR/$name.log" | grep -o '[0-9]*$' || echo "$SECONDS_EACH")
  printf '%-22s %12s %8s\n' "$name" "${runs:-?}" "${secs:-?}"
done
exit $status
