#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source of src/; any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
# The program's build and its compile commands; the generated moc and resource sources must exist before
# clang-tidy reads the sources that use them.
scripts/build.sh tunewright tunewright-cli >/dev/null
# The program's own sources, listed from the tree; never the generated ones of the build.
list=$(scripts/sources.sh --cpp src)
mapfile -t sources <<<"$list"
log=$(mktemp)
status=0
run-clang-tidy -quiet -p build -j"$(nproc)" "${sources[@]}" >"$log" 2>&1 || status=$?
# Only the findings, not the per-file banners and the counts of suppressed system-header warnings.
grep -v '^clang-tidy-[0-9]* \|^[0-9]* warnings generated\.$\|^Suppressed \|^Use -header-filter' "$log" || true
rm -f "$log"
exit "$status"
