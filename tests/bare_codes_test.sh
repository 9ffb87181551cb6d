#!/usr/bin/env bash
# scripts/bare_codes.sh finds each kind of bare number in a fixture that has one of each, at its
# line, and nothing in the files that use the names nor in base/.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
FIX=$ROOT/tests/fixtures/bare_codes
out=$(bash "$ROOT/scripts/bare_codes.sh" --root "$FIX")
status=0
expect() {  # kind, line of each_kind.cpp
  if ! grep -q "^$1: src/app/each_kind.cpp:$2:" <<<"$out"; then
    echo "not found: $1 at each_kind.cpp:$2"
    status=1
  fi
}
expect colour 2
expect colour 3
expect pi 4
expect degrees 5
expect code 8
expect code 9
expect code 10
expect code 11
expect flag 12
expect state 13
expect pi 14
expect by-hand 15  # a * kPi / 180
expect by-hand 16  # the other order, the full pi
expect by-hand 17  # back to degrees with the run-time pi
expect by-hand 18  # a local one-degree constant
expect by-hand 19  # pi and 180 apart in one product
expect joutai 20
expect joutai 21  # the number first
expect assign 22
expect assign 23  # a row's plain Joutai
if grep -qE "clean_(test|angles).cpp|src/base/" <<<"$out"; then
  echo "found in the files that use the names (or in base/, which holds them):"
  grep -E "clean_(test|angles).cpp|src/base/" <<<"$out"
  status=1
fi
if bash "$ROOT/scripts/bare_codes.sh" --root "$FIX" --check >/dev/null; then
  echo "--check passed on the fixture"
  status=1
fi
[ $status -eq 0 ] || { echo "--- the script listed:"; echo "$out"; }
exit $status
