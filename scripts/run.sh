#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program (under Xvfb when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}

headless=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then headless=1; fi

# The first free display number from 99 on, for the virtual display.
free_display() {
  local n=99
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  echo "$n"
}

say_headless() {
  cat >&2 <<EOF
vornel: there is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set).
vornel: the program will run on a virtual display, :$1 (Xvfb, 1920x1080), where nobody sees
vornel: its window; this command then waits until the program ends (Ctrl+C ends it).
vornel: to look at it while it runs, from another terminal:
vornel:   import -display :$1 -window root shot.png      (a picture of the screen)
vornel:   x11vnc -display :$1, then a VNC viewer          (apt-get install x11vnc)
vornel: to see the window itself, run this command in a desktop session, or over ssh -X.
EOF
}

if [ "$headless" = 1 ]; then
  display=$(free_display)
  say_headless "$display"
fi

bash scripts/deps.sh
bash scripts/build.sh

if [ "$headless" = 0 ]; then exec "$BUILD_DIR/vornel" "$@"; fi

display=$(free_display)
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "vornel: the virtual display :$display could not be started (Xvfb)" >&2
    exit 1
  fi
  sleep 0.1
done
export DISPLAY=":$display"
# Qt wants a private runtime folder; without a session there is none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d /tmp/vornel-runtime.XXXXXX)
  export XDG_RUNTIME_DIR
  trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
echo "vornel: running on the virtual display :$display; Ctrl+C ends it." >&2
set +e
"$BUILD_DIR/vornel" "$@"
rc=$?
set -e
exit "$rc"
