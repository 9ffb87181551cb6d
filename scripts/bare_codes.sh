#!/usr/bin/env bash
# Lists the comparisons of a stored mode, kind, code or flag with a bare number that are left in
# src/ and tests/: a variable whose name ends in Mode, Shurui/Syurui, Kind, Flag, Joutai, Kishu,
# Kijun, Kata, Kataban3D, Dankai, Houhou or Idou (and the locals `kind` and `kata`) compared with
# ==, !=, <, <=, > or >= against a number, and the `case N:` labels of a switch on one.
# Counts, indices and geometry are other names and are not listed.
# Usage: scripts/bare_codes.sh [--count]   (--count prints the tally per variable and the total)
set -euo pipefail
cd "$(dirname "$0")/.."

NAME='\b([A-Za-z_][A-Za-z0-9_]*(Mode|Shurui|Syurui|Kind|Flag|Joutai|Kishu|Kijun|Kata|Kataban3D|Dankai|Houhou|Idou)|Kata|Kataban3D|kind|kata)\b'
INDEX='(\[[^]]*\]|\([^()]*\))?'
OP='\s*(==|!=|>=|<=|<(?![<=])|>(?![>=]))\s*-?[0-9]'

files() { git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h'; }

list() {
  # name OP number, and number OP name
  files | xargs grep -nP "${NAME}${INDEX}${OP}" || true
  files | xargs grep -nP "(?<![\w.])-?[0-9]+(\.[0-9]+)?\s*(==|!=)\s*([a-z]+(\.|->))?${NAME}" || true
  # case labels of a switch on such a variable
  files | xargs awk -v name="$NAME" '
    FNR == 1 { depth = 0; inside = 0 }
    {
      line = $0
      if (!inside && match(line, /switch *\(/)) {
        head = substr(line, RSTART)
        if (head ~ /(Mode|Shurui|Syurui|Kind|Flag|Joutai|Kishu|Kijun|Kata|Kataban3D|Dankai|Houhou|Idou|[^A-Za-z_]kind|[^A-Za-z_]kata)(\[[^]]*\])?\)/) {
          inside = 1; depth = 0; started = 0
        }
      }
      if (inside) {
        if (line ~ /case +-?[0-9]+ *:/) {
          n = gsub(/case +-?[0-9]+ *:/, "&", line)
          for (i = 0; i < n; ++i) print FILENAME ":" FNR ": " $0
        }
        o = gsub(/\{/, "{", line); c = gsub(/\}/, "}", line)
        depth += o - c
        if (o > 0) started = 1
        if (started && depth <= 0) inside = 0
      }
    }' || true
}

if [ "${1:-}" = "--count" ]; then
  list | grep -v 'static_assert' | sed -E 's/^[^:]*:[0-9]+: ?//' |
    grep -oP "${NAME}(?=${INDEX}${OP})|case +-?[0-9]+ *:" | sed -E 's/case.*/case labels/' |
    sort | uniq -c | sort -rn
  echo "total: $(list | grep -vc 'static_assert')"
else
  list | grep -v 'static_assert' | sort -t: -k1,1 -k2,2n -u
fi
