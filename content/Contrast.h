// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// How well a text colour stands out from its background: the contrast ratio
// of the two colours' relative luminances, as the web's accessibility
// guidelines define it (1 : 1 for equal colours up to 21 : 1 for black on
// white). Plain arithmetic, no widgets.

#include <QColor>

// Text of ordinary size needs at least this ratio to be read easily.
inline constexpr double kReadableContrast = 4.5;

// The colour's relative luminance, 0 (black) to 1 (white): each sRGB channel
// made linear, then weighted 0.2126 red, 0.7152 green, 0.0722 blue.
double RelativeLuminance(const QColor& color);

// (lighter + 0.05) / (darker + 0.05); the order of the two does not matter.
double ContrastRatio(const QColor& a, const QColor& b);
