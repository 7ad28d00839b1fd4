#!/usr/bin/env bash
# The layers in the link lists: a scratch project of two libraries defined in
# order (baixa, then alta), configured with the tree's own helpers. The case
# says what baixa's links hold; "recusa" passes only when the configure step
# stops with the layer message, "aceita" only when it succeeds, so that a
# refusal comes from the check and not from a project that cannot configure.
#   camada_ligacao_test.sh <cmake> <c++ compiler> <tree> <case> recusa|aceita
#   case: em_ordem (only alta links baixa), deps (baixa's DEPS name alta),
#         privadas (its PRIVADAS do), depois (a later target_link_libraries)
set -euo pipefail
cmake="$1" compilador="$2" arvore="$3" caso="$4" espera="$5"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/src/baixa" "$tmp/src/alta"
liga_baixa="" depois=""
case "$caso" in
  em_ordem) ;;
  deps) liga_baixa="DEPS alta" ;;
  privadas) liga_baixa="PRIVADAS alta" ;;
  depois) depois="target_link_libraries(baixa PRIVATE alta)" ;;
  *) echo "caso desconhecido: $caso"; exit 2 ;;
esac
cat >"$tmp/CMakeLists.txt" <<FIM
cmake_minimum_required(VERSION 3.25)
project(camadas LANGUAGES CXX)
set(QUORVEX_TESTES_ISOLADOS OFF CACHE BOOL "")
include("$arvore/cmake/Quorvex.cmake")
add_subdirectory(src/baixa)
add_subdirectory(src/alta)
$depois
FIM
echo "quorvex_library(baixa $liga_baixa)" >"$tmp/src/baixa/CMakeLists.txt"
echo 'int Baixa() { return 1; }' >"$tmp/src/baixa/baixa.cpp"
echo 'quorvex_library(alta DEPS baixa)' >"$tmp/src/alta/CMakeLists.txt"
echo 'int Alta() { return 2; }' >"$tmp/src/alta/alta.cpp"
if "$cmake" -S "$tmp" -B "$tmp/build" -G Ninja -DCMAKE_CXX_COMPILER="$compilador" >"$tmp/saida" 2>&1; then
  if [ "$espera" = aceita ]; then exit 0; fi
  echo "O passo de configuração aceitou uma biblioteca ligada a outra definida depois dela ($caso)."
  exit 1
fi
if [ "$espera" = recusa ] && grep -q "baixa links alta, which is not defined before it" "$tmp/saida"; then
  exit 0
fi
echo "O passo de configuração falhou ($caso, esperado: $espera):"
cat "$tmp/saida"
exit 1
