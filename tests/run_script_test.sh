#!/usr/bin/env bash
# scripts/run.sh on a machine with no display: it names the virtual display the program really
# runs on, and says how the program ended: Ctrl+C (sent to the whole foreground group, as a
# terminal does) and a normal end exit 0, a failing program passes its exit code on. With the
# program's path as the first argument, the real program is started too, its window awaited on
# the virtual display and ended with Ctrl+C.
set -uo pipefail
# Job control: each started run gets a process group of its own, with Ctrl+C not ignored (a
# script's background commands otherwise ignore it, and a shell cannot take that back).
set -m
ROOT=$(cd "$(dirname "$0")/.." && pwd)
PROGRAM=${1:-}
WORK=$(mktemp -d /tmp/vornel-run-test.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

# Starts run.sh headless in a process group of its own, as a terminal's foreground command;
# sets run_pid.
start_run() {  # build dir, output file
  # Ctrl+C as a terminal's foreground command gets it, also when this test was started with it
  # ignored (a background job's commands inherit that); the program runs on the X server, not on
  # the offscreen platform of the other tests.
  env --default-signal=INT -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM VORNEL_NO_BUILD=1 \
    BUILD_DIR="$1" VORNEL_HOME="$WORK/home" bash "$ROOT/scripts/run.sh" >"$2.out" 2>"$2.err" &
  run_pid=$!
}
# Waits up to `seconds` for `file` to exist.
await_file() {  # file, seconds
  local i
  for i in $(seq $(($2 * 10))); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
# The display the notice names once the program runs.
named_display() { sed -n 's/^vornel: running on the virtual display \(:[0-9]*\);.*/\1/p' "$1.err"; }
# Waits for run.sh to end; sets rc (124: it did not end within 20 s, then it is killed).
await_end() {
  local i
  for i in $(seq 200); do
    if ! kill -0 "$run_pid" 2>/dev/null; then
      wait "$run_pid"
      rc=$?
      return
    fi
    sleep 0.1
  done
  kill -KILL -- "-$run_pid" 2>/dev/null
  wait "$run_pid"
  rc=124
}
# Whether the program's main window (of class vornel) is mapped on display `:n`.
window_shown() {
  local id
  id=$(xwininfo -display "$1" -root -tree 2>/dev/null |
    awk '/\("vornel" "vornel"\)/ && !/ 1x1\+/ {print $1; exit}')
  [ -n "$id" ] && xwininfo -display "$1" -id "$id" 2>/dev/null | grep -q "IsViewable"
}
# Whether a virtual display named `:n` still has its server (its socket or lock).
display_left() { [ -e "/tmp/.X11-unix/X${1#:}" ] || [ -e "/tmp/.X${1#:}-lock" ]; }

mkdir -p "$WORK/home"
# A stand-in program: it notes the display it got, then sleeps (Ctrl+C ends it) or exits with the
# code in the file `exit` beside it.
mkdir -p "$WORK/stub"
cat >"$WORK/stub/vornel" <<'EOF'
#!/usr/bin/env bash
here=$(dirname "$0")
echo "$DISPLAY" >"$here/display.tmp" && mv "$here/display.tmp" "$here/display"
if [ -f "$here/exit" ]; then exit "$(cat "$here/exit")"; fi
exec sleep 60
EOF
chmod +x "$WORK/stub/vornel"

check_case() {  # name, exit file contents ("" for Ctrl+C), wanted rc, wanted message
  local name=$1 code=$2 want_rc=$3 want=$4
  rm -f "$WORK/stub/display" "$WORK/stub/exit"
  [ -n "$code" ] && echo "$code" >"$WORK/stub/exit"
  start_run "$WORK/stub" "$WORK/$name"
  if ! await_file "$WORK/stub/display" 20; then
    fail "$name: the program was not started"
    cat "$WORK/$name.err"
    kill -KILL -- "-$run_pid" 2>/dev/null
    return
  fi
  local got
  got=$(cat "$WORK/stub/display")
  [ -z "$code" ] && sleep 0.3 && kill -INT -- "-$run_pid"
  await_end
  [ "$rc" = "$want_rc" ] || fail "$name: exit code $rc, not $want_rc"
  grep -qF "$want" "$WORK/$name.err" || fail "$name: no \"$want\" in: $(cat "$WORK/$name.err")"
  [ "$(named_display "$WORK/$name")" = "$got" ] ||
    fail "$name: the notice names '$(named_display "$WORK/$name")', the program ran on '$got'"
  grep -q "no display here" "$WORK/$name.err" || fail "$name: no notice of the missing display"
  display_left "$got" && fail "$name: the virtual display $got is still there"
}

check_case ctrl_c "" 0 "vornel: the program was ended with Ctrl+C."
check_case normal_end 0 0 "vornel: the program has ended."
check_case failing 3 3 "vornel: the program ended with exit code 3."

# The real program: its window appears on the named display, Ctrl+C ends it and the display.
if [ -n "$PROGRAM" ]; then
  start_run "$(dirname "$PROGRAM")" "$WORK/real"
  shown=""
  for _ in $(seq 1200); do
    d=$(named_display "$WORK/real")
    if [ -n "$d" ] && window_shown "$d"; then
      shown=$d
      break
    fi
    kill -0 "$run_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$shown" ]; then
    fail "real program: no window on the virtual display"
    cat "$WORK/real.err"
  fi
  kill -INT -- "-$run_pid" 2>/dev/null
  await_end
  [ "$rc" = 0 ] || fail "real program: exit code $rc after Ctrl+C"
  grep -qF "vornel: the program was ended with Ctrl+C." "$WORK/real.err" ||
    fail "real program: no end message in: $(cat "$WORK/real.err")"
  grep -q "X11 connection" "$WORK/real.err" && fail "real program: the display broke under it"
  [ -n "$shown" ] && display_left "$shown" && fail "real program: $shown is still there"
fi

[ "$status" = 0 ] && echo "run.sh: all cases pass"
exit "$status"
