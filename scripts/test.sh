#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
cmake --preset ci
cmake --build --preset ci
bash scripts/check-layering.sh
bash scripts/check-format.sh
ctest --preset ci -j "$(nproc)"
if [ -x scripts/fuzz.sh ] && [ "${LOBIREX_FUZZ_SECONDS:-30}" != 0 ]; then
  bash scripts/fuzz.sh "${LOBIREX_FUZZ_SECONDS:-30}"
fi
