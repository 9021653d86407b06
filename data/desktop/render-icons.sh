#!/usr/bin/env bash
# Renders the PNG sizes of the application icon from its SVG drawings (needs rsvg-convert from
# librsvg2-bin). The PNGs are committed, so building needs neither this script nor the tool.
set -euo pipefail
cd "$(dirname "$0")"
id=org.tavrolex.explorer
for size in 16 24 32 48 64 128 256; do
  source=icons/hicolor/scalable/apps/$id.svg
  # The full drawing blurs at 16 pixels; that size has a drawing of its own.
  ((size == 16)) && source=icon-16.svg
  mkdir -p icons/hicolor/${size}x${size}/apps
  rsvg-convert -w $size -h $size "$source" -o icons/hicolor/${size}x${size}/apps/$id.png
done
