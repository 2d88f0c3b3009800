#!/usr/bin/env bash
# Builds Tallvex with warnings as errors and runs every test (unit, window, end-to-end, fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh -DTALLVEX_WERROR=ON
build/tools/tallvex-initdb build/Tallvex
cd build
ctest --output-on-failure -j"$(nproc)"
