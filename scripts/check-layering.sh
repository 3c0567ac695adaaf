#!/usr/bin/env bash
# The core, the engines and the numerical part of the data manager draw through the device
# interface only: no Qt include may appear there.
set -euo pipefail
cd "$(dirname "$0")/.."
dirs=(src/core src/engines src/data/numeric src/platform/text src/platform/fs)
# The Qt-free part of the device (its Qt back-ends live in src/platform/gdi/qt).
mapfile -t gdi < <(find src/platform/gdi -maxdepth 1 -type f)
dirs+=("${gdi[@]}")
# The data manager's library (its forms live in src/data/qt).
mapfile -t data < <(find src/data -maxdepth 1 -type f)
dirs+=("${data[@]}")
hits=$(grep -rnE '#\s*include\s*[<"]Q|#\s*include\s*[<"]qt' "${dirs[@]}" 2>/dev/null || true)
if [ -n "$hits" ]; then
  echo "Qt include in a Qt-free layer:" >&2
  echo "$hits" >&2
  exit 1
fi
echo "layering: ok"
