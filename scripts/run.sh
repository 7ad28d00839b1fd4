#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/scripts/setup.sh"
# Only what it starts: the programs and the demo-data maker (the test
# command builds the tests and benchmarks).
bash "$raiz/scripts/build.sh" programas
bin="${QUORVEX_BUILD:-$raiz/build}/bin"
# A program folder without a main database holding quotes gets the demo
# data, as the spare file the program installs whenever it finds no main
# database (also right after moving a damaged one aside). A folder whose
# main database holds quotes is left alone (status 3).
"$bin/cria_demo" >/dev/null || [ $? -eq 3 ] || echo "run.sh: sem dados de demonstração" >&2
exec "$bin/borvel" "$@"
