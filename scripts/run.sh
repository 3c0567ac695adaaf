#!/usr/bin/env bash
# Installs what is missing, builds and starts lobidesk (arguments go to the program).
set -euo pipefail
# A relative graph file is the caller's, not the repository's: resolve it before moving.
if [ $# -gt 0 ] && [ -n "$1" ] && [ "${1#/}" = "$1" ]; then
  set -- "$PWD/$1" "${@:2}"
fi
cd "$(dirname "$0")/.."
root="$PWD"
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target lobidesk
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found. Run it under a virtual display instead:" >&2
  {
    printf "  xvfb-run -a -s '-screen 0 1600x1200x24' %q" "$root/build/release/src/app/lobidesk"
    [ $# -gt 0 ] && printf ' %q' "$@"
    echo
  } >&2
  exit 1
fi
exec build/release/src/app/lobidesk "$@"
