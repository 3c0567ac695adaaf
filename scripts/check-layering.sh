#!/usr/bin/env bash
# Two rules for the whole tree. Widgets and every other Qt include live in qt/ folders only.
# The libraries outside them are Qt-free; those that use QtCore value types today stand on
# the list below by file (empty: none does). The build checks the same rule for what the
# libraries link (cmake/LobirexLayering.cmake), so the configure step fails on a Qt-free
# library that links a Qt module.
set -euo pipefail
cd "$(dirname "$0")/.."
qtcore_allowed=()
# A Qt header, or one of our own qt/ headers (which bring Qt with them).
hits=$(grep -rnE '^\s*#\s*include\s*[<"](Q[A-Za-z]|qt[a-z]*/|Qt[A-Za-z]*/|[a-z_/]*/qt/)' src \
  --include='*.h' --include='*.cpp' | grep -v '^src/\([^:]*/\)\?qt/[^:]*:' || true)
for allowed in "${qtcore_allowed[@]}"; do
  hits=$(grep -v "^$allowed:" <<< "$hits" || true)
done
if [ -n "$hits" ]; then
  echo "Qt include outside a qt/ folder:" >&2
  echo "$hits" >&2
  exit 1
fi

# Layers include downward only: platform, then core, then the engines and feature modules,
# then app. A file may include from its own layer and those below it.
rank() {
  case "$1" in
    platform) echo 0 ;;
    core) echo 1 ;;
    engines | axes | data | series | editing | limitlines | setup) echo 2 ;;
    app) echo 3 ;;
    *) echo 9 ;;
  esac
}
upward=""
while IFS= read -r line; do
  file=${line%%:*}
  from=$(cut -d/ -f2 <<< "$file")
  to=$(sed -E 's/.*#\s*include\s*"([a-z_]+)\/.*/\1/' <<< "$line")
  if [ "$(rank "$to")" -ne 9 ] && [ "$(rank "$to")" -gt "$(rank "$from")" ]; then
    upward+="$line"$'\n'
  fi
done < <(grep -rnE '^\s*#\s*include\s*"[a-z_]+/' src --include='*.h' --include='*.cpp' || true)
if [ -n "$upward" ]; then
  echo "Include from a layer above:" >&2
  printf '%s' "$upward" >&2
  exit 1
fi
echo "layering: ok"
