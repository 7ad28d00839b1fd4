#!/usr/bin/env bash
# Lists the functions of src/ that the running program never reaches: the
# program is built without optimisation (nothing inlined away), every
# function in a section of its own, and linked with every object of our
# libraries forced in; the linker then drops each function that no path from
# main, a static initialiser or a kept virtual table / meta-object leads to.
#
# Not part of the normal build or of the tests: run it by hand to repeat the
# audit of code with no caller. A discarded function whose name appears
# under tests/ is reached only from tests ("testes"), the others by nothing
# ("nenhum"). Header-only functions and templates never used are not emitted
# at all, so they do not show here: look for those with grep.
#
#   QUORVEX_BUILD_SEM_CHAMADOR  throw-away build folder (default /tmp/quorvex-sem-chamador)
#   saída: <folder>/sem_chamador.txt, one line per function:
#          <nenhum|testes> <TAB> <library>(<object>) <TAB> <demangled name>
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVEX_BUILD_SEM_CHAMADOR:-/tmp/quorvex-sem-chamador}"
programas=(borvel)

mkdir -p "$build"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g0" -DCMAKE_C_FLAGS_DEBUG="-O0 -g0" \
    -DCMAKE_CXX_FLAGS="-ffunction-sections -fdata-sections" \
    -DQUORVEX_TESTS=OFF -DQUORVEX_BENCH=OFF >/dev/null
fi
cmake --build "$build" --parallel "${QUORVEX_JOBS:-3}" --target "${programas[@]}"

saida="$build/sem_chamador.txt"
: >"$saida.bruto"
for prog in "${programas[@]}"; do
  # The program's own link line, with our static libraries wrapped in
  # --whole-archive so that objects nothing pulls in are judged too.
  linha="$(cd "$build" && ninja -t commands "bin/$prog" | tail -n 1)"
  linha="$(printf '%s\n' "$linha" | sed -E \
    -e 's# -o bin/'"$prog"' # -Wl,--gc-sections -Wl,--print-gc-sections -o bin/'"$prog"'.sem_chamador #' \
    -e 's#((src/[^ ]+\.a +)+)#-Wl,--whole-archive \1 -Wl,--no-whole-archive #')"
  (cd "$build" && eval "$linha" 2>&1) |
    grep "removing unused section '\.text\." |
    grep -v '_autogen\|mocs_compilation' |
    sed -E "s#.*section '\.text\.([^']+)' in file '([^']+)'#\1\t\2#" >>"$saida.bruto"
done

# Demangle, keep our own routines (namespace qv), and tell "only tests" from
# "nothing". Routines the compiler emits in every object that uses them
# (defined in a header, templates) are marked "inline": a constexpr one may
# also have been folded away where it is called, so check those with grep.
c++filt <"$saida.bruto" | python3 -c '
import re, subprocess, sys
testes = sys.argv[1]
vistos = {}
for linha in sys.stdin:
    nome, arquivo = linha.rstrip("\n").split("\t")
    inline = "[" in nome and nome.endswith("]")
    if inline:
        nome = nome[: nome.index("[")]
    nome = nome.replace("[abi:cxx11]", "")
    if "{lambda" in nome or "thunk" in nome:
        continue
    cabeca = nome.replace("(anonymous namespace)", "anon").split("(")[0]
    proprio = cabeca.split(" ")[-1]
    if not proprio.startswith("qv::"):
        continue
    arquivo = re.sub(r".*/(lib[^/]+\.a)\(([^)]+)\)", r"\1(\2)", arquivo)
    vistos.setdefault(nome, (arquivo, inline))
curtos = {}
for nome in vistos:
    curto = re.sub(r"<.*", "", nome.replace("(anonymous namespace)", "anon").split("(")[0].split(" ")[-1]).split("::")[-1]
    curtos[nome] = curto
achados = set()
for curto in set(curtos.values()):
    if subprocess.run(["grep", "-rqw", "--", curto, testes]).returncode == 0:
        achados.add(curto)
for nome, (arquivo, inline) in sorted(vistos.items(), key=lambda x: (x[1][0], x[0])):
    onde = "testes" if curtos[nome] in achados else "nenhum"
    print(f"{onde}\t{arquivo}\t{nome}" + ("\t[inline]" if inline else ""))
' "$raiz/tests" >"$saida"
rm -f "$saida.bruto"
echo "$(wc -l <"$saida") funções sem chamador no programa: $saida"
