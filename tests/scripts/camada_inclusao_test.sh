#!/usr/bin/env bash
# One include tried from inside one library, in a scratch folder: the small
# file holds only that include and is compiled with the library's own include
# folders and definitions (what its sources see). "recusa" passes only when
# the compiler does not find the header (the library does not link the folder
# it belongs to); "aceita" passes only when the file compiles, so that a
# refusal comes from the layers and not from a check that cannot compile at
# all.
#   camada_inclusao_test.sh <compiler> <flags file> <header> recusa|aceita
set -euo pipefail
compilador="$1" opcoes="$2" cabecalho="$3" espera="$4"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
printf '#include %s\n' "$cabecalho" >"$tmp/inclui.cpp"
if "$compilador" -std=c++20 -fsyntax-only "@$opcoes" "$tmp/inclui.cpp" >"$tmp/saida" 2>&1; then
  if [ "$espera" = aceita ]; then exit 0; fi
  echo "A biblioteca incluiu $cabecalho, que está numa pasta acima dela (ou que ela não liga)."
  exit 1
fi
if [ "$espera" = recusa ]; then
  nome="${cabecalho//[\"<>]/}"
  # GCC's words and clang's.
  if grep -qE "$nome: No such file or directory|'$nome' file not found" "$tmp/saida"; then exit 0; fi
  echo "A compilação falhou por outro motivo que o cabeçalho não encontrado:"
  cat "$tmp/saida"
  exit 1
fi
echo "A biblioteca não compila $cabecalho, que devia ver:"
cat "$tmp/saida"
exit 1
