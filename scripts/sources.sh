#!/usr/bin/env bash
# Lists the project's own C++ sources, one per line, from the tree itself, so that the checks work from a
# release tarball (no .git, no git) as well as from a checkout. Generated sources (moc, resources, the
# build folders) never appear. Usage: scripts/sources.sh [--cpp] [FOLDER...]; --cpp lists only .cpp
# files, and the folders default to src tests bench fuzz data. Fails when nothing is found.
set -euo pipefail
cd "$(dirname "$0")/.."
names=(-name '*.cpp' -o -name '*.h')
if [ "${1:-}" = "--cpp" ]; then
    names=(-name '*.cpp')
    shift
fi
folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=(src tests bench fuzz data)
existing=()
for folder in "${folders[@]}"; do
    [ -d "$folder" ] && existing+=("$folder")
done
list=""
if [ ${#existing[@]} -gt 0 ]; then
    list=$(find "${existing[@]}" \( -path '*/build*' -o -name '*_autogen' \) -prune -o -type f \
        \( "${names[@]}" \) ! -name 'moc_*' ! -name 'qrc_*' ! -name '*.moc' -print | LC_ALL=C sort)
fi
if [ -z "$list" ]; then
    echo "scripts/sources.sh: no C++ sources found under ${folders[*]} in $(pwd)" >&2
    exit 1
fi
printf '%s\n' "$list"
