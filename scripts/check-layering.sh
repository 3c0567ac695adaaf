#!/usr/bin/env bash
# One rule for the whole tree: widgets and every other Qt include live in qt/ folders only.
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
echo "layering: ok"
