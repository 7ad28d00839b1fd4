#!/usr/bin/env bash
# A sub-folder with a CMakeLists.txt of its own is a library of its own: a
# scratch project whose folder alta holds nucleo/ with its own library,
# configured with the tree's own helpers. The folder's library must not
# take the sub-folder's file, and the sub-library must take it.
#   subbiblioteca_test.sh <cmake> <c++ compiler> <tree>
set -euo pipefail
cmake="$1" compilador="$2" arvore="$3"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/src/alta/nucleo"
cat >"$tmp/CMakeLists.txt" <<FIM
cmake_minimum_required(VERSION 3.25)
project(subbiblioteca LANGUAGES CXX)
set(QUORVEX_TESTES_ISOLADOS OFF CACHE BOOL "")
include("$arvore/cmake/Quorvex.cmake")
add_subdirectory(src/alta)
get_target_property(fontes_alta alta SOURCES)
get_target_property(fontes_nucleo alta_nucleo SOURCES)
message(STATUS "ALTA: \${fontes_alta}")
message(STATUS "NUCLEO: \${fontes_nucleo}")
FIM
printf 'add_subdirectory(nucleo)\nquorvex_library(alta DEPS alta_nucleo)\n' >"$tmp/src/alta/CMakeLists.txt"
echo 'int Alta() { return 2; }' >"$tmp/src/alta/alta.cpp"
echo 'quorvex_library(alta_nucleo)' >"$tmp/src/alta/nucleo/CMakeLists.txt"
echo 'int Nucleo() { return 1; }' >"$tmp/src/alta/nucleo/nucleo.cpp"
if ! "$cmake" -S "$tmp" -B "$tmp/build" -G Ninja -DCMAKE_CXX_COMPILER="$compilador" >"$tmp/saida" 2>&1; then
  echo "O passo de configuração falhou:"
  cat "$tmp/saida"
  exit 1
fi
alta="$(grep -- '-- ALTA: ' "$tmp/saida")"
nucleo="$(grep -- '-- NUCLEO: ' "$tmp/saida")"
if [[ "$alta" == *nucleo.cpp* || "$alta" != *alta.cpp* ]]; then
  echo "A biblioteca da pasta levou o arquivo da subpasta (ou perdeu o seu): $alta"
  exit 1
fi
if [[ "$nucleo" != *nucleo.cpp* ]]; then
  echo "A biblioteca da subpasta não levou o seu arquivo: $nucleo"
  exit 1
fi
