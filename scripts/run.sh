#!/usr/bin/env bash
# Builds Tunewright and starts it. Without a settings file beside the program it first writes one that
# names the demo installation in demo/Kvo, so the program opens on something to edit.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh tunewright tw_data
settings="build/bin/Tunewright Program Settings.ini"
if [ ! -e "$settings" ]; then
    demo="$(pwd)/demo/Kvo"
    printf '"%s"\r\n0\r\n0\r\n1\r\n5\r\n0\r\n0\r\n0\r\n"%s"\r\n' "$demo" "$demo" >"$settings"
fi
exec build/bin/tunewright "$@"
