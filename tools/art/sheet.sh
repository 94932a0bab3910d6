#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Brevanta developers

# Contact sheet of every rendered picture at 8x (nearest neighbour), for
# looking at the art after ./render.sh. Keyed pictures are shown twice: as
# stored (fuchsia) and keyed onto a light grey like the program's pages.
# Usage: tools/art/sheet.sh [out.png]   (default /tmp/art-sheet.png)
set -eu
CONVERT=/usr/bin/convert
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
OUT=${1:-/tmp/art-sheet.png}
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
BG='rgb(240,240,240)'

tile() { # in out label
    "$CONVERT" "$1" -background "$BG" -alpha remove -alpha off \
        -filter point -resize 800% -bordercolor "$BG" -border 8 \
        -gravity South -background white -splice 0x16 \
        -pointsize 12 -annotate +0+1 "$3" "$2"
}
keyed() { # in out
    "$CONVERT" "$1" -fill "$BG" -opaque '#FF00FF' "$2"
}

i=0
row=""
for n in 00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16; do
    tile "$ROOT/app/icons/imagelist/$n.png" "$TMP/i$n.png" "$n"
done
"$CONVERT" "$TMP"/i0[0-8].png -background white +append "$TMP/row1.png"
"$CONVERT" "$TMP"/i09.png "$TMP"/i1?.png -background white +append "$TMP/row2.png"

P=$ROOT/content/pictures
for p in section flag_cz_en flag_en_cz web about_logo; do
    tile "$P/$p.png" "$TMP/p_$p.png" "$p"
    keyed "$P/$p.png" "$TMP/k.png"
    tile "$TMP/k.png" "$TMP/k_$p.png" "$p keyed"
done
"$CONVERT" "$TMP/p_section.png" "$TMP/k_section.png" "$TMP/p_web.png" "$TMP/k_web.png" \
    -background white +append "$TMP/row3.png"
"$CONVERT" "$TMP/p_flag_cz_en.png" "$TMP/k_flag_cz_en.png" "$TMP/p_flag_en_cz.png" "$TMP/k_flag_en_cz.png" \
    -background white +append "$TMP/row4.png"
"$CONVERT" "$TMP/p_about_logo.png" "$TMP/k_about_logo.png" -background white +append "$TMP/row5.png"

H=$ROOT/packaging/icons/hicolor
tile "$H/16x16/apps/cz.brevanta.Brevanta.png" "$TMP/a16.png" "app 16"
tile "$H/32x32/apps/cz.brevanta.Brevanta.png" "$TMP/a32.png" "app 32"
"$CONVERT" "$H/48x48/apps/cz.brevanta.Brevanta.png" "$H/64x64/apps/cz.brevanta.Brevanta.png" \
    "$H/128x128/apps/cz.brevanta.Brevanta.png" -background "$BG" -gravity South +append \
    -alpha remove -alpha off "$TMP/a1x.png"
"$CONVERT" "$TMP/a16.png" "$TMP/a32.png" "$TMP/a1x.png" -background white -gravity South +append "$TMP/row6.png"

"$CONVERT" "$TMP"/row[1-6].png -background white -gravity West -append "$OUT"
echo "$OUT"
