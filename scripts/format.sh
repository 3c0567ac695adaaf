#!/usr/bin/env bash
# Formats every C++ source of the tree with the project's .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -co --exclude-standard -- '*.cpp' '*.h' | while read -r f; do
  [ -f "$f" ] && printf '%s\0' "$f"
done | xargs -0 -r clang-format -i
