#!/usr/bin/env bash
# Builds Tallvex, creates the main database when it is absent, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build/tools/tallvex-initdb build/Tallvex
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Tallvex needs a graphical display: DISPLAY is not set."
  exit 1
fi
exec build/Tallvex/tallvex
