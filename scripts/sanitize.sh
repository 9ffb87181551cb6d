#!/usr/bin/env bash
# Builds the program, the core and every test binary with clang and the address and
# undefined-behaviour sanitizers (scripts/sanitize_build.sh, into build-sanitize/) and runs the
# whole suite there; arguments go to ctest. Any sanitizer report stops its test with a failure,
# so the suite passes only with no finding. Not run by CI: it takes long.
#
# Leaks: the tests that go through the OpenGL driver (Mesa), the X and D-Bus clients, fontconfig
# or FFmpeg see those libraries keep memory to the end of the process; scripts/lsan.supp
# suppresses leaks allocated from inside them, so a leak through the program's own code still
# fails its test. The binaries that render with OpenGL (VN_GL_TEST_BINARIES in
# tests/CMakeLists.txt), and only they, run with leak checks off (every other check stays on):
# the driver is unloaded before the process ends, so what its globals still hold is reported as
# leaked from "<unknown module>", which no suppression can name, and unwinding every allocation
# in full to see past it takes far too long. That such a report is the driver's alone shows when
# no library is unloaded: the memory is then reachable and nothing is left, e.g.
#   printf 'int dlclose(void *h) { return 0; }' | gcc -shared -fPIC -x c - -o /tmp/keep_loaded.so
#   LD_PRELOAD=/tmp/keep_loaded.so ASAN_OPTIONS=detect_leaks=1 \
#     LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp build-sanitize/tests/test_viewer3d_qt
# (under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1, as below).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD_DIR=$(bash scripts/sanitize_build.sh)

# Options of one binary: ASAN_OPTIONS reads <binary name>.opts from here when there is one.
OPTIONS_DIR=$BUILD_DIR/sanitizer-options
rm -rf "$OPTIONS_DIR"
mkdir -p "$OPTIONS_DIR"
gl_binaries=$(sed -n 's/^set(VN_GL_TEST_BINARIES \(.*\))$/\1/p' tests/CMakeLists.txt)
if [ -z "$gl_binaries" ]; then
  echo "sanitize.sh: no VN_GL_TEST_BINARIES in tests/CMakeLists.txt" >&2
  exit 1
fi
for name in $gl_binaries; do echo "detect_leaks=0" > "$OPTIONS_DIR/$name.opts"; done

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:include_if_exists=$OPTIONS_DIR/%b.opts}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen LIBGL_ALWAYS_SOFTWARE=1
cd "$BUILD_DIR"
xvfb-run -a -s "-screen 0 1920x1080x24" ctest -j "${JOBS:-3}" --output-on-failure "$@"
