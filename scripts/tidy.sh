#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source of src/, warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-tidy -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DBUILD_TESTING=OFF >/dev/null
# The generated moc and resource sources must exist before clang-tidy reads the sources that use them.
cmake --build build-tidy -j"$(nproc)" >/dev/null
mapfile -t sources < <(git ls-files 'src/*.cpp')
run-clang-tidy -quiet -p build-tidy -j"$(nproc)" "${sources[@]}" 2>&1 | grep -v "^clang-tidy-14\|^[0-9]* warnings generated\|^Suppressed\|^Use -header-filter" || true
# run-clang-tidy's status is lost in the filter above; ask again for a clear verdict.
run-clang-tidy -quiet -p build-tidy -j"$(nproc)" "${sources[@]}" >/dev/null 2>&1
