#!/usr/bin/env bash
# scripts/bare_codes.sh finds each kind of bare number in a fixture that has one of each, at its
# line, and nothing in a file that uses the names.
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
if grep -q "clean_test.cpp" <<<"$out"; then
  echo "found in the file that uses the names:"
  grep "clean_test.cpp" <<<"$out"
  status=1
fi
if bash "$ROOT/scripts/bare_codes.sh" --root "$FIX" --check >/dev/null; then
  echo "--check passed on the fixture"
  status=1
fi
[ $status -eq 0 ] || { echo "--- the script listed:"; echo "$out"; }
exit $status
