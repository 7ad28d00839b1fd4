#!/usr/bin/env bash
# The run command on a machine that has everything: it checks no package and
# configures nothing before it starts the program, yet still asks ninja to
# bring the build up to date; a changed package list or a missing build
# brings the full set-up or configure back. The tools it calls are stand-ins
# that write down each call.
set -euo pipefail
fonte="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
raiz="$tmp/raiz"
mkdir -p "$raiz/scripts" "$tmp/shim"
cp "$fonte/scripts/run.sh" "$fonte/scripts/setup.sh" "$fonte/scripts/build.sh" "$raiz/scripts/"
registro="$tmp/chamadas"
for ferramenta in dpkg-query cmake apt-get sudo node npm; do
  cat >"$tmp/shim/$ferramenta" <<SHIM
#!/usr/bin/env bash
echo "$ferramenta \$*" >>"$registro"
[ "$ferramenta" = dpkg-query ] && printf 'install ok installed'
exit 0
SHIM
  chmod +x "$tmp/shim/$ferramenta"
done
build="$tmp/build"
prepara_build() {
  mkdir -p "$build/bin"
  touch "$build/build.ninja" "$build/CMakeCache.txt"
  printf '#!/bin/sh\necho "borvel $*" >>"%s"\n' "$registro" >"$build/bin/borvel"
  printf '#!/bin/sh\nexit 3\n' >"$build/bin/cria_demo"
  chmod +x "$build/bin/borvel" "$build/bin/cria_demo"
}
prepara_build

falhas=0
# situation | what to do before the run | calls expected (1) or not (0):
#   package check, cmake configure, build step
casos=(
  "primeira partida|:|1 0 1"
  "tudo instalado e compilado|:|0 0 1"
  "lista de pacotes mudou|echo '# outro pacote' >>'$raiz/scripts/setup.sh'|1 0 1"
  "de novo, tudo em dia|:|0 0 1"
  "pasta de compilação nova|rm -f '$build/build.ninja'|0 1 1"
  "pasta de compilação sem carimbo|rm -f '$build/.setup-ok'|1 0 1"
)
for caso in "${casos[@]}"; do
  IFS='|' read -r nome antes esperado <<<"$caso"
  eval "$antes"
  : >"$registro"
  PATH="$tmp/shim:$PATH" QUORVEX_BUILD="$build" QUORVEX_HOME="$tmp/home" \
    bash "$raiz/scripts/run.sh" --arg >/dev/null 2>&1 || { echo "FALHOU: $nome: run.sh saiu com erro"; falhas=1; }
  prepara_build
  tem() { grep -q -- "$1" "$registro" && echo 1 || echo 0; }
  obtido="$(tem '^dpkg-query') $(tem '^cmake -S') $(tem '^cmake --build')"
  if [ "$obtido" != "$esperado" ]; then
    echo "FALHOU: $nome: chamadas (verificação, configuração, compilação) $obtido, esperado $esperado"
    sed 's/^/    /' "$registro"
    falhas=1
  fi
  # A first start builds what it starts, not the tests and benchmarks.
  if grep '^cmake --build' "$registro" | grep -qv -- '--target programas$'; then
    echo "FALHOU: $nome: o comando de execução compila mais que os programas"
    sed 's/^/    /' "$registro"
    falhas=1
  fi
  if ! grep -q '^borvel --arg$' "$registro"; then
    echo "FALHOU: $nome: o programa não foi iniciado com os argumentos"
    falhas=1
  fi
done
exit $falhas
