#!/usr/bin/env bash
# A scratch build of the programs with clang (no optimisation, no debug
# information: only what the compiler accepts and warns about), beside the
# GCC build the tests use, into build-clang/ (or $QUORVEX_BUILD_CLANG).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVEX_BUILD_CLANG:-$raiz/build-clang}"
bash "$raiz/scripts/setup.sh"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "compila_clang.sh: clang++ não encontrado (apt-get install clang)" >&2
  exit 1
fi
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-O0 -g0" -DQUORVEX_TESTS=OFF -DQUORVEX_BENCH=OFF >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target programas
