#!/usr/bin/env bash
# Installs what is missing, builds and starts lobidesk (arguments go to the program).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target lobidesk
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found. Run it under a virtual display instead:" >&2
  echo "  xvfb-run -a -s '-screen 0 1600x1200x24' build/release/src/app/lobidesk" >&2
  exit 1
fi
exec build/release/src/app/lobidesk "$@"
