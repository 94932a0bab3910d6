// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The looks that page files name: each defined once, with its font and colours.

#include "PageModel.h"

#include <QFont>
#include <QStringView>

struct FontSpec {
    int pixelSize = 11;
    bool bold = false;
    bool underline = false;
};

struct LabelLook {
    const char* name;
    FontSpec font;
    bool transparent;
};

struct PanelLook {
    const char* name;
    ColorSpec top; // None: follows the panel's colour (chart bars)
    ColorSpec color;
    ColorSpec text;
    FontSpec font;
};

struct MemoLook {
    const char* name;
    ColorSpec background;
    FontSpec font;
};

struct PictureInfo {
    const char* name;
    int width;
    int height;
};

// nullptr for a name that is no look of that kind.
const LabelLook* findLabelLook(QStringView name);
const PanelLook* findPanelLook(QStringView name);
const MemoLook* findMemoLook(QStringView name);
const PictureInfo* findPicture(QStringView name);

// A colour as page files write it: a name of the colour table or #rrggbb.
bool parseColor(QStringView text, ColorSpec* out);

// The notebook's own font (Arial 11 px regular) and the link panels' font.
inline constexpr FontSpec notebookFont{11, false, false};
inline constexpr FontSpec linkFont{11, true, true};
inline constexpr ColorSpec linkBackground = ColorSpec::fixed(224, 224, 224);
inline constexpr ColorSpec linkText = ColorSpec::fixed(0, 0, 255);

// Arial by pixel size, so that places stay in 96-dpi pixels.
QFont makeFont(const FontSpec& spec);

// The font and colours an element ends up with: its look, then the options
// of its own in the page file.
struct ElementStyle {
    FontSpec fontSpec;
    QColor text;
    QColor background; // labels: fill when opaque; panels: Color; memos: background
    QColor top;        // panels: TopColor
    bool transparent = false;
};

ElementStyle resolveStyle(const PageElement& element, const QPalette& palette);
