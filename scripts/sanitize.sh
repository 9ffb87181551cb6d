#!/usr/bin/env bash
# Builds the program, the core and every test binary with clang and the address and
# undefined-behaviour sanitizers (scripts/sanitize_build.sh, into build-sanitize/) and runs the
# whole suite there; arguments go to ctest. Any sanitizer report stops its test with a failure,
# so the suite passes only with no finding. Not run by CI: it takes long.
#
# Leaks: the tests that go through the OpenGL driver (Mesa), the X and D-Bus clients, fontconfig
# or FFmpeg see those libraries keep memory to the end of the process; scripts/lsan.supp
# suppresses leaks allocated from inside them, so a leak through the program's own code still
# fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD_DIR=$(bash scripts/sanitize_build.sh)

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen LIBGL_ALWAYS_SOFTWARE=1
cd "$BUILD_DIR"
xvfb-run -a -s "-screen 0 1920x1080x24" ctest -j "${JOBS:-3}" --output-on-failure "$@"
