#!/usr/bin/env bash
# The checks' source list from a copy of the tree without .git, as a release tarball has it: the
# project's own sources, never generated ones, and a loud failure where there are none.
set -euo pipefail
tree=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
tar -C "$tree" --exclude=./.git --exclude='./build*' -cf - scripts src tests | tar -xf - -C "$copy"
mkdir -p "$copy/build/src" "$copy/src/tw_core_autogen"
touch "$copy/build/src/moc_StartupForm.cpp" "$copy/src/tw_core_autogen/mocs_compilation.cpp" "$copy/src/moc_x.cpp"
# No git either: the list must not come from it.
list=$(PATH=/usr/bin:/bin GIT_DIR=/nonexistent "$copy/scripts/sources.sh")
grep -qx 'src/app/main.cpp' <<<"$list" || { echo "src/app/main.cpp missing from the list" >&2; exit 1; }
grep -qx 'tests/common/TestMain.cpp' <<<"$list" || { echo "tests/common/TestMain.cpp missing" >&2; exit 1; }
if grep -E 'moc_|_autogen|^build' <<<"$list"; then
    echo "generated sources listed" >&2
    exit 1
fi
[ "$(wc -l <<<"$list")" -eq "$(find "$tree/src" "$tree/tests" -name '*.cpp' -o -name '*.h' | grep -vc '_autogen')" ] || {
    echo "the list differs from the tree's sources" >&2
    exit 1
}
mkdir -p "$copy/empty"
if (cd "$copy/empty" && "$copy/scripts/sources.sh" nothing 2>/dev/null); then
    echo "an empty list did not fail" >&2
    exit 1
fi
