#!/usr/bin/env bash
# Configures and builds into build/; the program directory is build/bin. With target names, builds only
# those (scripts/run.sh builds the program and its data, not the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j"$(nproc)" "${targets[@]}"
