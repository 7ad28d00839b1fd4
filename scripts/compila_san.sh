#!/usr/bin/env bash
# The sanitizer build: the whole tree with clang in the fuzz configuration
# (AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's
# instrumentation), into the folder given (default build-san/). clang, so
# that every run also proves that clang compiles the tree (GCC builds the
# normal one). -O1 and line tables only (enough for the reports) keep the
# instrumented build and its run short; the test files build at -O0, which
# more than halves their instrumented compile and leaves the libraries they
# test at -O1; the benchmarks are not needed here.
# A folder configured earlier with another compiler is configured again
# from nothing (CMake cannot change a folder's compiler).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
san="${1:-$raiz/build-san}"
if [ -f "$san/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$san/CMakeCache.txt"; then
  rm -rf "$san/CMakeCache.txt" "$san/CMakeFiles"
fi
CC=clang CXX=clang++ cmake -S "$raiz" -B "$san" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DQUORVEX_TEST_CXX_FLAGS="-O0;-g1" -DQUORVEX_SANITIZE=ON -DQUORVEX_FUZZ=ON -DQUORVEX_BENCH=OFF >/dev/null
cmake --build "$san" --parallel "$(nproc)"
