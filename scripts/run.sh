#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/scripts/setup.sh"
bash "$raiz/scripts/build.sh"
bin="${QUORVEX_BUILD:-$raiz/build}/bin"
# A program folder without a main database gets the demo data, as the
# replacement file the program installs when it finds no main database
# (the first start's clean-up deletes borvel.mdb and the dados folder, never
# this file). A folder that has a database is left alone (status 3).
"$bin/cria_demo" >/dev/null || [ $? -eq 3 ] || echo "run.sh: sem dados de demonstração" >&2
exec "$bin/borvel" "$@"
