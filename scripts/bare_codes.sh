#!/usr/bin/env bash
# Lists the bare numbers left in src/ and tests/ where the program has a name for the value:
#  - code: a stored mode, kind, code or flag compared with a number: a variable whose name ends in
#    Mode, Shurui/Syurui, Kind, Flag, Joutai, Kishu, Kijun, Kata, Kataban3D, Dankai, Houhou, Idou,
#    Gawa, Sentaku or 40CF (and the locals `kind` and `kata`) compared with ==, !=, <, <=, > or >=
#    against a number, and the `case N:` labels of a switch on one;
#  - flag: a stored true/false flag (a CamelCase name, or what a CamelCase routine answers)
#    compared with -1 instead of StoredFlag::On;
#  - state: a state code passed as a number to a routine that takes states (JoutaiOkikae(f, 6, 1));
#  - colour: a local colour constant that repeats a colour base/color.h names (in src/);
#  - pi: π written out as a number or taken from the standard library outside src/base/;
#  - degrees: a local degree/radian conversion routine outside src/base/;
#  - by-hand: a degree/radian conversion written out (180 and a pi multiplied or divided, as in
#    a * kPi / 180 or kPi / 180) in src/ outside src/base/, which has the named conversions;
#  - joutai: the state of a table row (a member named plainly Joutai) compared with a number;
#  - assign: a bare number stored into a mode, kind, code or flag member (f.SenKesuMode = 1) in
#    src/; the names of the values are beside the member or in state/state_codes.h.
# Counts, indices and geometry are other names and are not listed; so are the measures whose
# names happen to end like a code (MEASURES below).
# Usage: scripts/bare_codes.sh [--count | --check] [--root DIR]
#   --count  the tally per kind and the total;  --check  fails (exit 1) when anything is listed;
#   --root   looks at DIR/src and DIR/tests instead of this checkout (the script's own test).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
MODE=list
while [ $# -gt 0 ]; do
  case "$1" in
    --count) MODE=count ;;
    --check) MODE=check ;;
    --root) ROOT=$(cd "$2" && pwd); shift ;;
    *) echo "bare_codes.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done
cd "$ROOT"

NAME='\b([A-Za-z_][A-Za-z0-9_]*(Mode|Shurui|Syurui|Kind|Flag|Joutai|Kishu|Kijun|Kata|Kataban3D|Dankai|Houhou|Idou|Gawa|Sentaku|40CF)|Kata|Kataban3D|kind|kata)\b'
# Measures (sizes, not codes) whose names end like a code.
MEASURES='\bJidouBairituKijun\b'
INDEX='(\[[^]]*\]|\([^()]*\))?'
OP='\s*(==|!=|>=|<=|<(?![<=])|>(?![>=]))\s*-?[0-9]'

# The sources looked at; the fixtures of this script's own test hold each kind on purpose.
files() {
  find src tests -type f \( -name '*.cpp' -o -name '*.h' \) -not -path 'tests/fixtures/bare_codes/*' |
    sort
}
src_files() { files | grep '^src/'; }
outside_base() { src_files | grep -v '^src/base/'; }

codes() {
  # name OP number, and number OP name
  files | xargs grep -HnP "${NAME}${INDEX}${OP}" | grep -vP "${MEASURES}" || true
  files | xargs grep -HnP "(?<![\w.])-?[0-9]+(\.[0-9]+)?\s*(==|!=)\s*([a-z]+(\.|->))?${NAME}" |
    grep -vP "${MEASURES}" || true
  # case labels of a switch on such a variable
  files | xargs awk -v name="$NAME" '
    FNR == 1 { depth = 0; inside = 0 }
    {
      line = $0
      if (!inside && match(line, /switch *\(/)) {
        head = substr(line, RSTART)
        if (head ~ /(Mode|Shurui|Syurui|Kind|Flag|Joutai|Kishu|Kijun|Kata|Kataban3D|Dankai|Houhou|Idou|Gawa|Sentaku|40CF|[^A-Za-z_]kind|[^A-Za-z_]kata)(\[[^]]*\])?\)/) {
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

flags() {
  # A CamelCase name (a member, a static or a routine's answer) compared with -1.
  files | xargs grep -HnP "(?<![\w])(?:[A-Za-z_][\w]*(?:\.|->))*[A-Z][\w]*(?:\[[^]]*\]|\((?:[^()]|\([^()]*\))*\))?\s*(==|!=)\s*-1\b|(?<![\w.])-1\s*(==|!=)\s*(?:[a-z]+(?:\.|->))?[A-Z]" || true
}

states() {
  # JoutaiOkikae(f, 6, 1): a state code given as a number to a routine that takes only states.
  files | xargs grep -HnP "\b(Nest)?JoutaiOkikae\((?:[^(),]|\([^()]*\))*,\s*-?[0-9]+\s*[,)]|\bJoutai3Sentak\([^,]+,\s*-?[0-9]+\s*\)" || true
}

colours() {
  # A local colour constant whose value is one that base/color.h names (written as a number or as
  # Rgb(r, g, b)): the colour has its name there.
  [ -f src/base/color.h ] || return 0
  outside_base | xargs perl -e '
    sub value { my ($t) = @_;
      return ($1 & 255) | (($2 & 255) << 8) | (($3 & 255) << 16) if $t =~ /^Rgb\((\d+),\s*(\d+),\s*(\d+)\)$/;
      return hex($1) if $t =~ /^0x([0-9A-Fa-f]+)$/;
      return $t if $t =~ /^\d+$/;
      return undef; }
    open(my $b, "<", "src/base/color.h") or exit 0;
    my %named;
    while (<$b>) { $named{value($2)} = $1 if /constexpr std::int32_t (k\w+) = (Rgb\([^)]*\)|0x[0-9A-Fa-f]+);/ && defined value($2) && $1 !~ /Button/; }
    close $b;
    for my $f (@ARGV) {
      open(my $h, "<", $f) or next;
      while (<$h>) {
        next unless /constexpr\s+std::int32_t\s+(k\w+)\s*=\s*(Rgb\([^)]*\)|0x[0-9A-Fa-f]+|\d+)\s*;/;
        my $v = value($2);
        print "$f:$.: $_" if defined $v && exists $named{$v} && $1 =~ /(Colou?r|Iro|Back|Face|Black|White|Red|Green|Blue|Yellow|Cyan|Magenta|Kuro|Shiro)/;
      }
      close $h;
    }' || true
}

pis() {
  # π as a number (or half or twice it), or the standard library's, outside base/.
  # (not in a comment, nor in a text: the formula evaluator's π is the text it puts in)
  outside_base | xargs grep -HnP '^(?:(?!//).)*?(?<!")(?:\b3\.14159|\b1\.570796|\b6\.28318|\b4\.712388|\b0\.785398|\bstd::numbers::pi\b|\bM_PI\b)' || true
}

degrees() {
  # A routine of one angle that converts it with 180 and a π: the one conversion is in base/.
  outside_base | xargs grep -HnP '^\s*(inline\s+|constexpr\s+|static\s+)*(double|float)\s+\w+\(\s*(double|float)\s+\w+\s*\)\s*(const\s*)?\{?\s*(return\b.*)?$' |
    grep -P '180' | grep -iP 'pa?i' || true
  outside_base | xargs grep -HnP -A1 '^\s*(inline\s+|constexpr\s+|static\s+)*(double|float)\s+\w+\(\s*(double|float)\s+\w+\s*\)\s*(const\s*)?\{\s*$' |
    grep -P '^\S+-[0-9]+-\s*return\b.*180' | grep -iP 'pa?i' | sed -E 's/^([^:]*)-([0-9]+)-/\1:\2:/' || true
}

by_hand() {
  # 180 as an operand of * or /, and a pi as one too, on a line that is not a comment.
  local pi='(?:\b(?:kPi|kFullPi|pi|M_PI)\b|\bPai\(\))'
  outside_base | xargs grep -HnP '^(?:(?!//).)*?(?:[*/]\s*180(?:\.0)?(?![\d.])|(?<![\w.])180(?:\.0)?\s*[*/])' |
    grep -P "^[^:]+:[0-9]+:(?:(?!//).)*?(?:[*/]\s*\(?\s*${pi}|${pi}\s*[*/])" || true
}

joutai() {
  # row.Joutai == 2, 3 != p->Joutai: the row states are named in state/state_codes.h.
  files | xargs grep -HnP "(?:\.|->)Joutai(?:\[[^]]*\])?${OP}|(?<![\w.])-?[0-9]+\s*(==|!=|<=|>=|<|>)\s*[\w.]+(?:\.|->)Joutai\b" || true
}

assigns() {
  # f.SenKesuMode = 1: a bare number stored into a coded member.
  src_files | xargs grep -HnP "(?:\.|->)(?:${NAME}|Joutai)(?:\[[^]]*\]|\([^()]*\))?\s*=\s*-?[0-9]+(?:\.[0-9]+)?\s*[;,)]" |
    grep -vP "${MEASURES}" || true
}

list() {
  codes | sed 's/^/code: /'
  flags | sed "/static_assert/d" | sed 's/^/flag: /'
  states | sed 's/^/state: /'
  colours | sed 's/^/colour: /'
  pis | sed 's/^/pi: /'
  degrees | sed 's/^/degrees: /'
  by_hand | sed 's/^/by-hand: /'
  joutai | sed 's/^/joutai: /'
  assigns | sed 's/^/assign: /'
}

found() { list | sed "/static_assert/d" | sort -t: -k2,2 -k3,3n -u; }

case "$MODE" in
  count)
    found | cut -d: -f1 | sort | uniq -c | sort -rn
    echo "total: $(found | grep -c . || true)"
    ;;
  check)
    out=$(found)
    if [ -n "$out" ]; then
      echo "Bare numbers where the program has a name (scripts/bare_codes.sh):"
      echo "$out"
      exit 1
    fi
    ;;
  *) found ;;
esac
