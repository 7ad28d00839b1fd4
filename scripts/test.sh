#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVEX_BUILD:-$raiz/build}"
bash "$raiz/scripts/setup.sh"
bash "$raiz/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 900
