#!/usr/bin/env bash
# Builds Tunewright and runs the whole test suite, then the house rules: formatting, clang-tidy and the
# parsers' fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
scripts/format.sh
scripts/tidy.sh
scripts/fuzz.sh
