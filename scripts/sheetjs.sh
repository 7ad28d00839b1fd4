#!/usr/bin/env bash
# Installs SheetJS (npm package "xlsx"), the independent spreadsheet reader
# that the tests compare the spreadsheet writer against, into a folder of the
# build tree: scripts/sheetjs.sh <folder>. Does nothing when the pinned
# version is already there. A failed install is reported and left to the
# tests, which fail with a message naming this script.
set -uo pipefail
VERSAO=0.18.5
destino="${1:?uso: sheetjs.sh <pasta>}"
pacote="$destino/node_modules/xlsx/package.json"

if [ -f "$pacote" ] && grep -q "\"version\": *\"$VERSAO\"" "$pacote"; then
  exit 0
fi
if ! command -v npm >/dev/null 2>&1; then
  echo "sheetjs.sh: npm nao encontrado; rode scripts/setup.sh" >&2
  exit 0
fi
mkdir -p "$destino"
if ! npm install --prefix "$destino" --no-audit --no-fund --ignore-scripts --no-save \
     --loglevel=error "xlsx@$VERSAO" >&2; then
  echo "sheetjs.sh: falhou a instalacao de xlsx@$VERSAO em $destino" >&2
fi
exit 0
