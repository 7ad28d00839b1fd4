#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Idempotent: when everything is present it only checks and returns; and
# when it found everything present before, with this very package list and
# no package installed or removed since (the package database unchanged), it
# returns without checking: the run command calls it on every start.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVEX_BUILD:-$raiz/build}"
carimbo="$build/.setup-ok"
estado_dpkg=/var/lib/dpkg/status
lista="$(sha256sum "$0" | cut -d' ' -f1)"
if [ -f "$carimbo" ] && [ "$(cat "$carimbo" 2>/dev/null)" = "$lista" ] &&
   ! [ "$estado_dpkg" -nt "$carimbo" ] &&
   command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1; then
  exit 0
fi

PACOTES=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev libgl-dev qt6-translations-l10n
  libsqlite3-dev sqlite3 libcurl4-openssl-dev libzip-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  zip unzip xvfb xdg-utils alsa-utils
  fonts-dejavu-core
  python3 xdotool openbox imagemagick x11-utils x11-xserver-utils faketime dbus-daemon
  clang lld
  libopenmpi-dev openmpi-bin
)

faltam=()
for p in "${PACOTES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    faltam+=("$p")
  fi
done

# Node.js and npm run the independent spreadsheet reader of the tests
# (scripts/sheetjs.sh). They are looked for as commands: a machine may have
# them from another Debian source whose nodejs package already holds npm.
if ! command -v node >/dev/null 2>&1; then faltam+=(nodejs); fi
if ! command -v npm >/dev/null 2>&1; then faltam+=(npm); fi

grava_carimbo() {
  mkdir -p "$build" 2>/dev/null && printf '%s\n' "$lista" >"$carimbo.tmp" 2>/dev/null &&
    mv -f "$carimbo.tmp" "$carimbo" 2>/dev/null || true
}

if [ ${#faltam[@]} -eq 0 ]; then
  grava_carimbo
  exit 0
fi

echo "Instalando: ${faltam[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${faltam[@]}"
grava_carimbo
