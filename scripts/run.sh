#!/usr/bin/env bash
# Builds Tunewright and starts it. Without a settings file beside the program it first writes one that
# names a copy of the demo installation made in build/demo/Kvo, with the program's own settings writer,
# so the program opens on something to edit and trying it never changes the tree's demo/Kvo.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "scripts/run.sh: no display: set DISPLAY (an X server, e.g. Xvfb :1 & export DISPLAY=:1) or WAYLAND_DISPLAY" >&2
    exit 1
fi
scripts/build.sh tunewright tunewright-cli tw_data
demo="$(pwd)/build/demo/Kvo"
if [ ! -d "$demo" ]; then
    mkdir -p "$(dirname "$demo")"
    cp -R demo/Kvo "$demo"
fi
if [ ! -e "build/bin/Tunewright Program Settings.ini" ]; then
    build/bin/tunewright-cli init-settings "$demo"
fi
exec build/bin/tunewright "$@"
