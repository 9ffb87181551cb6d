#!/usr/bin/env bash
# Installs what is missing, builds the program (the program alone: the tests and benchmarks are
# the test command's), and starts it, under Xvfb when there is no display. VORNEL_NO_BUILD=1
# starts what is built, without installing or building.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}
PROGRAM=$BUILD_DIR/vornel

headless=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then headless=1; fi

if [ "$headless" = 1 ]; then
  cat >&2 <<EOF
vornel: there is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set).
vornel: the program will run on a virtual display (Xvfb, 1920x1080), where nobody sees its
vornel: window; which display that is, and how to look at it, follows once it is started.
EOF
fi

if [ "${VORNEL_NO_BUILD:-0}" != 1 ]; then
  bash scripts/deps.sh
  bash scripts/build.sh vornel
fi
if [ ! -x "$PROGRAM" ]; then
  echo "vornel: there is no program at $PROGRAM to start (build it with bash scripts/build.sh)" >&2
  exit 1
fi

xvfb_pid=""
runtime_dir=""
ready_file=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true  # gone, with its socket and lock, when this ends
  fi
  if [ -n "$runtime_dir" ]; then rm -rf "$runtime_dir"; fi
  if [ -n "$ready_file" ]; then rm -f "$ready_file"; fi
}
trap cleanup EXIT

# Starts Xvfb on the first display from 99 on that it can take, and sets `display`. A display
# that another server takes between the look and the start makes this one fail: the next number
# is tried. The server runs in a session of its own, so that Ctrl+C at the terminal ends the
# program and not the display under it.
start_virtual_display() {
  ready_file=$(mktemp /tmp/vornel-display.XXXXXX)
  local n
  for n in $(seq 99 199); do
    if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then continue; fi
    : >"$ready_file"
    setsid Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp -displayfd 3 3>"$ready_file" \
      >/dev/null 2>&1 &
    xvfb_pid=$!
    # Xvfb writes its display number once it accepts connections, or ends when it cannot.
    local i
    for i in $(seq 100); do
      if [ -s "$ready_file" ]; then
        display=$n
        return 0
      fi
      if ! kill -0 "$xvfb_pid" 2>/dev/null; then break; fi
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  return 1
}

if [ "$headless" = 1 ]; then
  display=""
  if ! start_virtual_display; then
    echo "vornel: no virtual display could be started (Xvfb, displays :99 to :199)" >&2
    exit 1
  fi
  export DISPLAY=":$display"
  # Qt wants a private runtime folder; without a session there is none.
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    runtime_dir=$(mktemp -d /tmp/vornel-runtime.XXXXXX)
    export XDG_RUNTIME_DIR=$runtime_dir
  fi
  cat >&2 <<EOF
vornel: running on the virtual display :$display; this command waits until the program ends
vornel: (Ctrl+C ends it). To look at it while it runs, from another terminal:
vornel:   import -display :$display -window root shot.png      (a picture of the screen)
vornel:   x11vnc -display :$display, then a VNC viewer          (apt-get install x11vnc)
vornel: to see the window itself, run this command in a desktop session, or over ssh -X.
EOF
fi

# Ctrl+C reaches the program and this script alike: the script stays to say how it ended.
interrupted=0
trap 'interrupted=1' INT
set +e
"$PROGRAM" "$@"
rc=$?
set -e
if [ "$interrupted" = 1 ] || [ "$rc" = 130 ]; then
  echo "vornel: the program was ended with Ctrl+C." >&2
  exit 0
fi
if [ "$rc" = 0 ]; then
  echo "vornel: the program has ended." >&2
  exit 0
fi
echo "vornel: the program ended with exit code $rc." >&2
exit "$rc"
