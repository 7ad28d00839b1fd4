#!/usr/bin/env bash
# Configures and builds into build/ (or $QUORVEX_BUILD): everything, or only
# the targets named as arguments.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVEX_BUILD:-$raiz/build}"
# One build at a time in a folder: two starts of the run command (or tests
# that start it) would otherwise run two ninjas over the same files.
mkdir -p "$build"
exec 9>"$build/.build.lock"
flock 9
# A configured folder is only built: ninja runs cmake again by itself when a
# CMakeLists.txt changed, and its check of an up-to-date tree is quick, while
# a configure run takes seconds.
if [ ! -f "$build/build.ninja" ] || [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
alvos=()
for alvo in "$@"; do alvos+=(--target "$alvo"); done
cmake --build "$build" --parallel "$(nproc)" "${alvos[@]}"
