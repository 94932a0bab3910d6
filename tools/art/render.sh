#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Brevanta developers

# Regenerates every picture of the program from the hand-written sources in
# tools/art/src. Run from anywhere; writes into the repository tree.
#   XPM  -> crisp pixel art (toolbar icons, flags, small keyed pictures)
#   SVG  -> scalable drawings (application icon, section picture, logo)
# Keyed pictures are opaque RGB on fuchsia (255,0,255): the program treats the
# bottom-left pixel's colour as transparent, so nothing may blend into fuchsia.
set -eu

RSVG=/usr/bin/rsvg-convert
CONVERT=/usr/bin/convert
ART=$(cd "$(dirname "$0")" && pwd)
SRC=$ART/src
ROOT=$(cd "$ART/../.." && pwd)
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# Deterministic PNGs: no time stamps, no text chunks.
PNGOPTS="-strip -define png:exclude-chunks=date,time"

# RGBA PNG from an XPM whose transparent colour is "None".
xpm_rgba() { # src out
    "$CONVERT" "$1" $PNGOPTS PNG32:"$2"
}

# Opaque RGB PNG from an XPM that already paints its background fuchsia.
xpm_keyed() { # src out
    "$CONVERT" "$1" -alpha off $PNGOPTS PNG24:"$2"
}

# Renders an SVG at w x h, flattens its soft edges against a neutral grey
# (close to a button face) and keys everything less than half covered to
# fuchsia, so that no pink fringe survives the program's colour key. Text
# wants a lower threshold than shapes, or its thin strokes fall apart.
svg_keyed() { # src w h out [threshold%]
    "$RSVG" -w "$2" -h "$3" "$1" -o "$TMP/k.png"
    "$CONVERT" "$TMP/k.png" -alpha extract -threshold "${5:-50}%" "$TMP/mask.png"
    "$CONVERT" "$TMP/k.png" -background 'rgb(216,216,216)' -alpha remove -alpha off \
        "$TMP/mask.png" -compose CopyOpacity -composite \
        -background '#FF00FF' -compose Over -alpha remove -alpha off \
        $PNGOPTS PNG24:"$4"
}

svg_rgba() { # src size out
    "$RSVG" -w "$2" -h "$2" "$1" -o "$TMP/r.png"
    "$CONVERT" "$TMP/r.png" $PNGOPTS PNG32:"$3"
}

# Two 14 x 10 flags side by side on fuchsia, 2 px apart, 30 x 16 in all.
flag_pair() { # left right out
    "$CONVERT" -size 30x16 xc:'#FF00FF' \
        "$1" -geometry +0+3 -composite \
        "$2" -geometry +16+3 -composite \
        -alpha off $PNGOPTS PNG24:"$3"
}

pictures=$ROOT/content/pictures
mkdir -p "$pictures"
flag_pair "$SRC/flag_cz.xpm" "$SRC/flag_gb.xpm" "$pictures/flag_cz_en.png"
flag_pair "$SRC/flag_gb.xpm" "$SRC/flag_cz.xpm" "$pictures/flag_en_cz.png"
[ -f "$SRC/section.svg" ] && svg_keyed "$SRC/section.svg" 32 32 "$pictures/section.png"
[ -f "$SRC/about_logo.svg" ] && svg_keyed "$SRC/about_logo.svg" 74 21 "$pictures/about_logo.png" 30
[ -f "$SRC/web.xpm" ] && xpm_keyed "$SRC/web.xpm" "$pictures/web.png"
[ -f "$SRC/speaker.xpm" ] && xpm_rgba "$SRC/speaker.xpm" "$ROOT/speech/widgets/speaker.png"

icons=$ROOT/app/icons
mkdir -p "$icons/imagelist"
# ImageList icons: an XPM of the same number wins over the SVG, so that a
# single icon can be hand-tuned pixel by pixel.
for n in 00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16; do
    if [ -f "$SRC/imagelist/$n.xpm" ]; then
        xpm_rgba "$SRC/imagelist/$n.xpm" "$icons/imagelist/$n.png"
    else
        svg_rgba "$SRC/imagelist/$n.svg" 16 "$icons/imagelist/$n.png"
    fi
done

if [ -f "$SRC/brevanta.svg" ]; then
    cp "$SRC/brevanta.svg" "$icons/brevanta.svg"
    hicolor=$ROOT/packaging/icons/hicolor
    mkdir -p "$hicolor/scalable/apps"
    cp "$SRC/brevanta.svg" "$hicolor/scalable/apps/cz.brevanta.Brevanta.svg"
    for n in 16 32 48 64 128 256; do
        mkdir -p "$hicolor/${n}x${n}/apps"
        out=$hicolor/${n}x${n}/apps/cz.brevanta.Brevanta.png
        if [ -f "$SRC/brevanta$n.xpm" ]; then
            xpm_rgba "$SRC/brevanta$n.xpm" "$out"
        else
            svg_rgba "$SRC/brevanta.svg" "$n" "$out"
        fi
    done
fi
