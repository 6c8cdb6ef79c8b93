#!/usr/bin/env bash
# Builds Tunewright and starts it. Without a settings file beside the program it first writes one that
# names the demo installation in demo/Kvo, with the program's own settings writer, so the program opens
# on something to edit.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh tunewright tunewright-cli tw_data
if [ ! -e "build/bin/Tunewright Program Settings.ini" ]; then
    build/bin/tunewright-cli init-settings "$(pwd)/demo/Kvo"
fi
exec build/bin/tunewright "$@"
