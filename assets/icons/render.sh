#!/usr/bin/env bash
# Makes the PNG icons from kolvane.svg (needs rsvg-convert, Debian's librsvg2-bin).
# The PNGs are committed, so a build never needs the tool; run this after
# changing the SVG. Below 32 pixels the digits cannot be read and are left out.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    if [ "$size" -lt 32 ]; then
        sed '/<g id="digits"/,/<\/g>/d' kolvane.svg
    else
        cat kolvane.svg
    fi | rsvg-convert -w "$size" -h "$size" -o "kolvane-$size.png"
done
