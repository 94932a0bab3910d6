// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "Looks.h"

#include <array>

namespace {

using Role = ColorSpec::Role;
constexpr ColorSpec black = ColorSpec::fixed(0, 0, 0);
constexpr ColorSpec gray = ColorSpec::fixed(128, 128, 128);
constexpr ColorSpec silver = ColorSpec::fixed(192, 192, 192);
constexpr ColorSpec shade = ColorSpec::fixed(224, 224, 224);
constexpr ColorSpec white = ColorSpec::fixed(255, 255, 255);
constexpr ColorSpec face{Role::Face};
constexpr ColorSpec window{Role::Window};
constexpr ColorSpec windowText{Role::WindowText};
// A default ColorSpec is unset; as a panel look's top it makes resolveStyle give the top band the
// resolved panel colour, so chart bars take one colour from the element's own colour option.
constexpr ColorSpec followsColor{};

constexpr FontSpec regular11{11, false, false};
constexpr FontSpec bold11{11, true, false};

// Each table is searched from the start by exact name, so a duplicated name would hide every later
// entry of it. A label look gives only its font and whether the label is transparent.
constexpr std::array labelLooks{
    LabelLook{"heading", {13, true, true}, false},
    LabelLook{"subheading", {13, true, false}, false},
    LabelLook{"headingnote", {13, false, false}, false},
    LabelLook{"noteline", bold11, false},
    LabelLook{"legend", {11, true, true}, false},
    LabelLook{"small", regular11, false},
    LabelLook{"ring8", {8, true, false}, true},
    LabelLook{"ring9", {9, false, false}, true},
};

// Fields in order: top band, panel colour, text colour, font. For example "bar" has a gray top
// band over the face-coloured body, with bold black 11 px text.
constexpr std::array panelLooks{
    PanelLook{"shaded", shade, shade, windowText, regular11},
    PanelLook{"shadedbold", shade, shade, black, bold11},
    // Header strips and grey cells: black on the grey band. Light grey
    // letters on it (silver 2.2 : 1, shade 3 : 1) were hard to read; black
    // stands out 5.3 : 1.
    PanelLook{"bar", gray, face, black, bold11},
    PanelLook{"verbbar", gray, shade, black, bold11},
    PanelLook{"greylabel", gray, gray, black, bold11},
    PanelLook{"greynumber", gray, gray, black, regular11},
    PanelLook{"definition", window, shade, windowText, regular11},
    PanelLook{"key", face, face, windowText, regular11},
    PanelLook{"keybold", face, face, black, bold11},
    PanelLook{"example", shade, face, black, regular11},
    PanelLook{"formula", window, white, black, bold11},
    PanelLook{"usage", silver, shade, black, bold11},
    PanelLook{"chart", followsColor, followsColor, windowText, regular11},
};

// A memo look gives no text colour, so a memo's text stays windowText unless its element sets
// textColor.
constexpr std::array memoLooks{
    MemoLook{"note", shade, bold11},
    MemoLook{"plainnote", shade, regular11},
    MemoLook{"whitenote", window, bold11},
};

constexpr std::array pictures{
    PictureInfo{"section", 32, 32},
    PictureInfo{"flag_cz_en", 30, 16},
    PictureInfo{"flag_en_cz", 30, 16},
};

struct NamedColor {
    const char* name;
    ColorSpec color;
};

// These names are tried before the #rrggbb form, so a page file may write either.
constexpr std::array namedColors{
    NamedColor{"black", black},
    NamedColor{"gray", gray},
    NamedColor{"silver", silver},
    NamedColor{"shade", shade},
    NamedColor{"white", white},
    NamedColor{"blue", ColorSpec::fixed(0, 0, 255)},
    NamedColor{"aqua", ColorSpec::fixed(0, 255, 255)},
    NamedColor{"fuchsia", ColorSpec::fixed(255, 0, 255)},
    NamedColor{"face", face},
    NamedColor{"window", window},
};

// Returns a pointer into the static table, valid for the program's life, or nullptr. The match is
// exact and case-sensitive.
template <typename Table>
auto findByName(const Table& table, QStringView name) -> decltype(&table[0]) {
    for (const auto& entry : table)
        if (name == QLatin1StringView(entry.name))
            return &entry;
    return nullptr;
}

} // namespace

const LabelLook* findLabelLook(QStringView name) {
    return findByName(labelLooks, name);
}

const PanelLook* findPanelLook(QStringView name) {
    return findByName(panelLooks, name);
}

const MemoLook* findMemoLook(QStringView name) {
    return findByName(memoLooks, name);
}

const PictureInfo* findPicture(QStringView name) {
    return findByName(pictures, name);
}

// For example "#FF8000" passes the checks, gives 0xFF8000, and is stored with the alpha forced to
// 0xff, fully opaque. On a false return *out is left as it was.
bool parseColor(QStringView text, ColorSpec* out) {
    if (const NamedColor* named = findByName(namedColors, text)) {
        *out = named->color;
        return true;
    }
    if (text.size() != 7 || text[0] != QLatin1Char('#'))
        return false;
    // Only digits and a to f or A to F pass, so toUInt never sees a sign, a space or a "0x"
    // prefix.
    for (QChar c : text.mid(1))
        if (!c.isDigit() && !QStringView(u"abcdefABCDEF").contains(c))
            return false;
    const uint value = text.mid(1).toUInt(nullptr, 16);
    *out = ColorSpec(Role::Rgb, 0xff000000u | value);
    return true;
}

QFont makeFont(const FontSpec& spec) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(spec.pixelSize);
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
    return font;
}

// Starts from windowText on face, lets the look of the element's kind replace these, then lets the
// element's own options replace the look. Role colours are turned into real colours only at the
// end, against the palette passed in. An unknown look name keeps the defaults and FontSpec's 11 px
// regular.
ElementStyle resolveStyle(const PageElement& e, const QPalette& palette) {
    ElementStyle style;
    ColorSpec text = windowText;
    ColorSpec background = face;
    ColorSpec top;
    switch (e.kind) {
    case ElementKind::Label:
        if (const LabelLook* look = findLabelLook(e.look)) {
            style.fontSpec = look->font;
            style.transparent = look->transparent;
        }
        break;
    case ElementKind::Panel:
        if (const PanelLook* look = findPanelLook(e.look)) {
            style.fontSpec = look->font;
            text = look->text;
            background = look->color;
            top = look->top;
        }
        break;
    case ElementKind::Memo:
        if (const MemoLook* look = findMemoLook(e.look)) {
            style.fontSpec = look->font;
            background = look->background;
        }
        break;
    // Links ignore e.look; their font and colours are fixed.
    case ElementKind::Link:
        style.fontSpec = linkFont;
        text = linkText;
        background = linkBackground;
        break;
    case ElementKind::Picture:
        break;
    }
    // Colour options count only when set. bold and transparent are three-way: below 0 keeps the
    // look, 1 turns them on, any other value turns them off. A size of 0 or less keeps the look's
    // size.
    if (e.color.isSet())
        background = e.color;
    if (e.topColor.isSet())
        top = e.topColor;
    if (e.textColor.isSet())
        text = e.textColor;
    if (e.bold >= 0)
        style.fontSpec.bold = e.bold == 1;
    if (e.size > 0)
        style.fontSpec.pixelSize = e.size;
    if (e.transparent >= 0)
        style.transparent = e.transparent == 1;
    style.text = text.resolve(palette);
    style.background = background.resolve(palette);
    // An unset top makes the top band equal the background, e.g. a "chart" panel with color
    // #0000ff gets a blue top as well.
    style.top = top.isSet() ? top.resolve(palette) : style.background;
    return style;
}
