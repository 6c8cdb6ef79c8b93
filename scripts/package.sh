#!/usr/bin/env bash
# Builds the Debian package of Tunewright with CPack into build/ (tunewright_<version>-1_<arch>.deb) and,
# when lintian is there, checks it. Run from the repository's top folder after scripts/build.sh, or alone.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j"${JOBS:-4}" --target tunewright tunewright-cli tw_data tw_mimetype
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/tunewright_*.deb | head -n 1)
echo "$deb"
if command -v lintian >/dev/null; then
    lintian --fail-on error "$deb"
fi
