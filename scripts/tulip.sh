#!/usr/bin/env bash
# Installs Tulip Indicators, the C indicator library the study kernels are
# measured against, into a folder of the build tree: scripts/tulip.sh <folder>.
# The npm package "tulind" carries its C sources in one file
# (external/tiamalgamation.c); only that file is used, compiled into the
# comparison benchmark. Does nothing when the pinned version is already there.
# A failed install is reported and the benchmark is left out.
set -uo pipefail
VERSAO=0.8.20
destino="${1:?uso: tulip.sh <pasta>}"
pacote="$destino/node_modules/tulind/package.json"

if [ -f "$pacote" ] && grep -q "\"version\": *\"$VERSAO\"" "$pacote"; then
  exit 0
fi
if ! command -v npm >/dev/null 2>&1; then
  echo "tulip.sh: npm nao encontrado; rode scripts/setup.sh" >&2
  exit 0
fi
mkdir -p "$destino"
# --ignore-scripts: nothing of the package runs here, its node addon is not built.
if ! npm install --prefix "$destino" --no-audit --no-fund --ignore-scripts --no-save \
     --loglevel=error "tulind@$VERSAO" >&2; then
  echo "tulip.sh: falhou a instalacao de tulind@$VERSAO em $destino" >&2
fi
exit 0
