#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/scripts/setup.sh"
bash "$raiz/scripts/build.sh"
exec "${QUORVEX_BUILD:-$raiz/build}/bin/borvel" "$@"
