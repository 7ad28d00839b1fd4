#!/usr/bin/env bash
# Sets up, builds and runs every test, then every unit-test executable once
# more as one process in shuffled order (a test that leaves process state
# behind fails the one after it); on request, builds everything again with
# clang in the fuzz configuration (AddressSanitizer, UndefinedBehaviorSanitizer
# and libFuzzer's instrumentation) and runs the shuffled run there instead,
# then each reader's fuzz target as a libFuzzer program for a short fixed
# time beside a chosen part of the end-to-end suite (label e2e_san).
#   QUORVEX_BUILD       the normal build folder (default build/)
#   QUORVEX_BUILD_SAN   the sanitizer build folder (default <build>-san)
#   QUORVEX_SANITIZE=1  also runs the sanitizer build and its tests
#   QUORVEX_CHECK_ODR=1 also checks the normal build for types of one name
#                       defined differently (tests/odr)
#   QUORVEX_E2E_POR_NUCLEO  scenarios run side by side per core (default 3)
# Each stage prints its wall time, so every run shows where the time goes.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVEX_BUILD:-$raiz/build}"
nucleos="$(nproc)"
inicio_total=$SECONDS
echo "test.sh: $nucleos núcleos"

etapa() {
  local nome="$1"; shift
  local inicio=$SECONDS
  "$@"
  echo "test.sh: etapa $nome: $((SECONDS - inicio)) s"
}

etapa preparo bash "$raiz/scripts/setup.sh"
# The checks of the sources that no compiler makes (a type name of namespace
# qv defined twice, a function over 150 lines), before the build: a few
# seconds, and each prints what it found.
etapa fontes python3 "$raiz/scripts/verifica_fontes.py"
# QUORVEX_CHECK_ODR=1 (set by .ci/run) adds GCC's type-clash check
# (tests/odr) to the normal build.
if [ "${QUORVEX_CHECK_ODR:-0}" = 1 ] && ! grep -qs '^QUORVEX_CHECK_ODR:BOOL=ON' "$build/CMakeCache.txt"; then
  cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEX_CHECK_ODR=ON >/dev/null
fi
etapa compilacao bash "$raiz/scripts/build.sh"
# With QUORVEX_SANITIZE=1 the sanitizer build (scripts/compila_san.sh) starts
# now and runs beside the normal build's tests at the lowest priority: the
# tests mostly wait (for a child process, a peer, the program under test),
# and the compiler takes the cores they leave idle without slowing them.
# Its output is kept and shown once it is waited for.
san="${QUORVEX_BUILD_SAN:-$build-san}"
pid_san=""
if [ "${QUORVEX_SANITIZE:-0}" = 1 ]; then
  mkdir -p "$san"
  registro_san="$san/compilacao_san.log"
  inicio_san=$SECONDS
  # A process group of its own (job control), so that a run that stops
  # early takes the whole build with it; not a session of its own, which
  # would put it in a scheduling group of its own, where its low priority
  # would no longer count against the tests.
  set -m
  nice -n 19 bash "$raiz/scripts/compila_san.sh" "$san" >"$registro_san" 2>&1 &
  pid_san=$!
  set +m
  trap '[ -n "$pid_san" ] && kill -TERM -- "-$pid_san" 2>/dev/null || true' EXIT
fi
espera_compilacao_san() {
  local rc=0
  wait "$pid_san" || rc=$?
  pid_san=""
  cat "$registro_san"
  echo "test.sh: compilação com clang: $((SECONDS - inicio_san)) s desde o fim da compilação normal"
  return "$rc"
}
export QT_QPA_PLATFORM=offscreen
# Many unit tests wait (for a child process, a local peer, a timer): two of
# them per core keep the cores busy where one each left a third idle.
etapa testes ctest --test-dir "$build" --output-on-failure --parallel "$((nucleos * 2))" --timeout 900 \
  -LE '^(e2e|embaralhado)$'
# A scenario mostly waits for the program and its X server (about a third of
# a core on average): QUORVEX_E2E_POR_NUCLEO of them (3) run on each core.
e2e_paralelos=$((nucleos * ${QUORVEX_E2E_POR_NUCLEO:-3}))
etapa e2e ctest --test-dir "$build" --output-on-failure --parallel "$e2e_paralelos" --timeout 900 -L '^e2e$'
# Each unit-test executable once more as one process, its tests in shuffled
# order: in the sanitizer build when there is one (where that run is its unit
# test stage), otherwise here.
embaralhados() {
  local pasta="$1"
  local semente
  semente="$(sed -n 's/^QUORVEX_SEMENTE_EMBARALHO:[A-Z]*=//p' "$pasta/CMakeCache.txt")"
  echo "test.sh: executáveis de teste em ordem embaralhada, semente $semente"
  ctest --test-dir "$pasta" --output-on-failure --parallel "$nucleos" --timeout 1800 -L '^embaralhado$'
}

if [ "${QUORVEX_SANITIZE:-0}" = 0 ]; then
  etapa testes_embaralhados embaralhados "$build"
  echo "test.sh: total: $((SECONDS - inicio_total)) s"
  exit 0
fi
# The sanitizer build has been running since the normal build ended.
etapa compilacao_san espera_compilacao_san
# Leak reports are left out: the window toolkit keeps process-lifetime
# allocations that would drown the program's own findings. The X keyboard
# library duplicates strings in a way the strndup interceptor misreads, which
# would stop every start of the program under the sanitizer.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:intercept_strndup=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# One instrumented process per test executable, its tests in shuffled
# order: a test that spoils memory or process state for the next shows here,
# without the start of an instrumented process for each of the tests.
etapa testes_san embaralhados "$san"
# Each target fuzzes for a fixed time (QUORVEX_FUZZ_SEGUNDOS) on a core of
# its own (tests/fuzz) while the scenarios, which mostly wait, run beside
# them.
fuzz_e_e2e_san() {
  local registro="$san/fuzz_san.log"
  ctest --test-dir "$san" --output-on-failure --parallel "$nucleos" -L '^fuzz$' >"$registro" 2>&1 &
  local fuzz=$! falha_fuzz=0 falha_e2e=0
  ctest --test-dir "$san" --output-on-failure --parallel "$e2e_paralelos" --timeout 900 -L '^e2e_san$' \
    --no-tests=ignore || falha_e2e=1
  wait "$fuzz" || falha_fuzz=1
  echo "test.sh: alvos de fuzz (libFuzzer), ao lado dos cenários:"
  cat "$registro"
  [ "$falha_fuzz" = 0 ] && [ "$falha_e2e" = 0 ]
}
etapa fuzz_e2e_san fuzz_e_e2e_san
echo "test.sh: total: $((SECONDS - inicio_total)) s"
