#!/usr/bin/env bash
# Sets up, builds and runs every test; on request, builds everything again
# with AddressSanitizer and UndefinedBehaviorSanitizer (and the type-clash
# check of the link-time optimizer) and runs the tests once more there.
#   QUORVEX_BUILD       the normal build folder (default build/)
#   QUORVEX_BUILD_SAN   the sanitizer build folder (default <build>-san)
#   QUORVEX_SANITIZE=1  also runs the sanitizer build and its tests
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVEX_BUILD:-$raiz/build}"
bash "$raiz/scripts/setup.sh"
bash "$raiz/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 900

if [ "${QUORVEX_SANITIZE:-0}" = 0 ]; then exit 0; fi
san="${QUORVEX_BUILD_SAN:-$build-san}"
# -O1 and line tables only (enough for the reports) keep the instrumented
# build and its run short; the benchmarks are not needed here.
cmake -S "$raiz" -B "$san" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DQUORVEX_SANITIZE=ON -DQUORVEX_BENCH=OFF >/dev/null
cmake --build "$san" --parallel "$(nproc)"
# Leak reports are left out: the window toolkit keeps process-lifetime
# allocations that would drown the program's own findings.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$san" --output-on-failure --parallel "$(nproc)" --timeout 900 ${QUORVEX_SAN_CTEST_ARGS:-}
