#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

PACOTES=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev libgl-dev
  libsqlite3-dev sqlite3 libcurl4-openssl-dev libzip-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  zip unzip xvfb xdg-utils alsa-utils
  fonts-dejavu-core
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

if [ ${#faltam[@]} -eq 0 ]; then
  exit 0
fi

echo "Instalando: ${faltam[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${faltam[@]}"
