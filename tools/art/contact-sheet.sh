#!/usr/bin/env bash
# Draws every built picture onto one sheet for the art-direction notes:
#   tools/art/contact-sheet.sh <build folder> <output.png>
# Memory pictures are shown on their own coloured backgrounds, as the memory box shows them.
# Needs ImageMagick (montage, convert); it is a documentation tool, not part of the build.
set -euo pipefail

build=${1:?build folder}
output=${2:?output png}
art="$(cd "$(dirname "$0")/../.." && pwd)/assets/art"
pictures="$build/assets"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Memory pictures over the big background of their colour.
colours=$(sed -n 's/.*"glimpseColors": \[\(.*\)\].*/\1/p' "$art/glimpse-colours.json" | tr -d ' ')
backgrounds=$(sed -n 's/.*"glimpseBigBackgrounds": \[\(.*\)\].*/\1/p' "$art/glimpse-colours.json" | tr -d ' "')
IFS=, read -r -a colour_of <<<"$colours"
IFS=, read -r -a background_of <<<"$backgrounds"
for id in "${!colour_of[@]}"; do
  convert "$pictures/${background_of[${colour_of[$id]}]}.png" "$pictures/Glimpses/$id.png" -composite \
    -resize 128x128 "$work/memory-$(printf %02d "$id").png"
done

# tile <output> <tile size> <pictures...>: one labelled row block, twelve pictures a row
tile() {
  local out=$1 size=$2
  shift 2
  montage -background '#3b3752' -fill '#fff7ea' -font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf -pointsize 11 -label '%t' -tile 12x \
    -geometry "${size}x${size}+18+6" "$@" "$out"
}
montage -background '#3b3752' -tile 12x -geometry 96x96+5+5 "$work"/memory-*.png "$work/row-memories.png"
tile "$work/row-small.png" 72 "$pictures"/UI/Button*.png \
  "$pictures"/UI/{ArrowHint,Checkmark,Lock,MemoryCounter,InventorySlot}.png \
  "$pictures"/UI/LevelMarker*.png "$pictures"/Memories/Small*.png "$pictures"/Chapter1/01/*.png
tile "$work/row-frames.png" 96 "$pictures"/UI/{Panel,Card,PanelHeader,InventoryBar,SlotLabel,ScreenEdge,ScreenEdgeDeep}.png \
  "$pictures"/Memories/Big*.png
montage -background '#3b3752' -tile 2x -geometry 360x180+20+4 "$pictures"/UI/Logo.png "$pictures"/UI/Logo_German.png \
  "$work/row-logos.png"

convert "$work"/row-logos.png "$work"/row-memories.png "$work"/row-frames.png "$work"/row-small.png \
  -background '#3b3752' -gravity center -append -bordercolor '#3b3752' -border 12 \
  +dither -colors 256 -define png:compression-level=9 "$output"
echo "$output: $(du -k "$output" | cut -f1) KB"
