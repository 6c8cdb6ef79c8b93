#!/usr/bin/env bash
# Builds an optimised copy of Tunewright in build-bench/ and prints one table of every benchmark:
# the QtTest benchmarks of bench/, the start-up time against an empty QMainWindow and the peak memory
# of the running program against the same empty window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTW_BENCHMARKS=ON >/dev/null
cmake --build build-bench -j"$(nproc)" >/dev/null
exec python3 scripts/bench_table.py build-bench
