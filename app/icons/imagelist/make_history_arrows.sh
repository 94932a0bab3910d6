#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Brevanta developers

# Draws the two history arrows of the top strip (17.png Back, 18.png Forward):
# a dark blue arrow with a lighter face on a transparent 16 x 16 square, in
# the flat style of the other pictures of the list. Needs ImageMagick.
set -eu
cd "$(dirname "$0")"
arrow='polygon 1,8 7,2 7,5 14,5 14,11 7,11 7,14'
convert -size 16x16 xc:none -fill '#3a6fd0' -stroke '#1c3f8a' -strokewidth 1 \
    -draw "$arrow" -define png:exclude-chunks=date,time PNG32:17.png
convert 17.png -flop -define png:exclude-chunks=date,time PNG32:18.png
