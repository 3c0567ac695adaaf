#!/usr/bin/env bash
# Fails when a C++ source of the tree differs from what scripts/format.sh would make of it.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -co --exclude-standard -- '*.cpp' '*.h' | while read -r f; do
  [ -f "$f" ] && printf '%s\0' "$f"
done | xargs -0 -r clang-format --dry-run --Werror
echo "format: ok"
