#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

# Draws every picture of the program from the sources in tools/:
#   cards/img/1.gif … 36.gif   the 36 cards (330 x 430, GIF, 256 colours at most)
#   src/app/icon.png            the program's icon (64 x 64, indexed PNG)
#   src/pages/portrait.jpg        the namesake's silhouette (126 x 198, JPEG)
#   src/pages/about.jpg           the picture on the page about the program (250 x 374, JPEG)
#   docs/cards.png              a contact sheet of the deck
#   dist/icons/NxN/org.torival.Torival.png   the icon for the desktop at 16 … 256 pixels
# Needs: bash, node and npm, ImageMagick (convert, montage), librsvg2-bin (rsvg-convert),
# fonts-paratype (PT Serif). The card symbols come from the game-icons collection (CC BY 3.0),
# installed here by `npm ci` from tools/package-lock.json.
set -euo pipefail

TOOLS="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$TOOLS/.." && pwd)"

for cmd in node npm convert montage rsvg-convert fc-list; do
    command -v "$cmd" >/dev/null || { echo "make-pictures: $cmd is missing" >&2; exit 1; }
done
[ -n "$(fc-list ':family=PT Serif:style=Bold')" ] || { echo "make-pictures: the font PT Serif (fonts-paratype) is missing" >&2; exit 1; }

if [ ! -f "$TOOLS/node_modules/@iconify-json/game-icons/icons.json" ]; then
    (cd "$TOOLS" && npm ci --no-audit --no-fund --loglevel=error)
fi

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

node "$TOOLS/compose.mjs" "$WORK"

# Options that keep the files free of dates and other changing metadata.
STRIP=(+set date:create +set date:modify +set date:timestamp -define png:exclude-chunks=date,time,tEXt,zTXt,iTXt)

mkdir -p "$ROOT/cards/img" "$ROOT/docs"
for n in $(seq 1 36); do
    rsvg-convert "$WORK/card-$n.svg" -o "$WORK/card-$n.png"
    # Flat areas and gentle gradients: no dithering keeps the LZW stream small.
    convert "$WORK/card-$n.png" -alpha off +dither -colors 256 -strip "${STRIP[@]}" "$WORK/card-$n.gif"
    cp "$WORK/card-$n.gif" "$ROOT/cards/img/$n.gif"
done

# Contact sheet: 6 x 6, each card at 170 x 222.
montage $(for n in $(seq 1 36); do echo "$ROOT/cards/img/$n.gif"; done) \
    -tile 6x6 -geometry 170x222+6+6 -background '#efe6d4' "$WORK/sheet.png"
convert "$WORK/sheet.png" +dither -colors 256 -strip "${STRIP[@]}" "PNG8:$ROOT/docs/cards.png"

# The program's icon.
rsvg-convert "$TOOLS/svg/app-icon.svg" -o "$WORK/icon.png"
convert "$WORK/icon.png" +dither -colors 256 -type PaletteAlpha -strip "${STRIP[@]}" "PNG:$ROOT/src/app/icon.png"

# The same icon for the desktop's icon theme. Below 64 pixels the drawing is redrawn for each
# grid (app-icon-N.svg), since a shrunk one blurs; 128 and 256 are exact multiples of it.
for n in 16 24 32 48 64 128 256; do
    src="$TOOLS/svg/app-icon-$n.svg"
    [ -f "$src" ] || src="$TOOLS/svg/app-icon.svg"
    mkdir -p "$ROOT/dist/icons/${n}x${n}"
    rsvg-convert -w "$n" -h "$n" "$src" -o "$WORK/icon-$n.png"
    convert "$WORK/icon-$n.png" -strip "${STRIP[@]}" "PNG32:$ROOT/dist/icons/${n}x${n}/org.torival.Torival.png"
done

# The portrait: drawn at twice the size, reduced, black and white on a faintly warm paper
# (so that it stays a three-component colour JPEG, not a greyscale one).
rsvg-convert "$TOOLS/svg/portrait.svg" -o "$WORK/portrait.png"
convert "$WORK/portrait.png" -alpha off -resize '126x198!' -colorspace Gray -colorspace sRGB +level-colors '#141210,#f7f3ea' -type TrueColor \
    -strip "${STRIP[@]}" -interlace None -sampling-factor 2x2 -quality 88 "JPEG:$ROOT/src/pages/portrait.jpg"

# The about picture: the cards fanned out on cloth.
rsvg-convert "$WORK/about.svg" -o "$WORK/about.png"
convert "$WORK/about.png" -alpha off -colorspace sRGB -type TrueColor \
    -strip "${STRIP[@]}" -interlace None -sampling-factor 2x2 -quality 88 "JPEG:$ROOT/src/pages/about.jpg"

echo "make-pictures: done"
