#!/usr/bin/env bash
# Checks that every C++ source of the project (scripts/sources.sh) is formatted with the project's .clang-format and lists those that
# are not; with --fix, formats them in place.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
list=$(scripts/sources.sh)
mapfile -t files <<<"$list"
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
unformatted=()
for f in "${files[@]}"; do
    clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "These files differ from .clang-format (scripts/format.sh --fix formats them):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
