#!/usr/bin/env bash
# Draws the program's PNG icons from resources/icons/tunewright.svg with rsvg-convert (librsvg2-bin):
# the desktop's sizes under resources/icons/hicolor and the 256 px window icon. Run after changing the SVG
# and commit the PNGs.
set -euo pipefail
cd "$(dirname "$0")/../resources/icons"
for size in 16 32 48 64 128 256; do
    mkdir -p "hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" tunewright.svg -o "hicolor/${size}x${size}/apps/tunewright.png"
done
cp hicolor/256x256/apps/tunewright.png tunewright.png
