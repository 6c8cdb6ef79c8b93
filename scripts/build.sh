#!/usr/bin/env bash
# Configures and builds into build/; the program directory is build/bin. With target names, builds only
# those (scripts/run.sh builds the program and its data, not the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# The compile commands are what scripts/tidy.sh reads.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j"$(nproc)" "${targets[@]}"
