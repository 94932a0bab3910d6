// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The window controls of the conjugation page: where the input, the button
// and the nine group boxes of result fields stand, and their texts. Places
// are in content coordinates of the sheet; rows are relative to their box.
#pragma once

#include "Icon.h"

#include <array>

namespace ConjugationLayout {

struct Rect {
    int left, top, width, height;
};

inline constexpr Rect kEdit1{5, 50, 146, 22};
inline constexpr Rect kTenseButton{155, 50, 71, 22};
inline constexpr const char16_t* kTenseButtonCaption = u" Časovat";
inline constexpr int kTenseButtonImage = Icon::CheckedClipboard;
inline constexpr int kTenseButtonSpace = 4;

inline constexpr int kFieldHeight = 20;

// The note line beside the class (notebook font, wrapped): right of the
// longest class text, left of the infinitive box, above the basic tenses.
inline constexpr Rect kNoteLine{150, 75, 165, 45};

struct Row {
    const char16_t* label;
    int edit; // Edit number of the row's field
};

struct Box {
    const char* name;
    Rect place;
    const char16_t* caption; // nullptr: no caption
    int fieldLeft;
    int fieldWidth;
    int rowCount;
    std::array<Row, 4> rows;
};

// Most boxes put their row labels at Left 10 and these Tops, the fields
// three pixels higher; the infinitive box is tighter.
inline constexpr int kLabelLeft = 10;
inline constexpr std::array<int, 4> kLabelTops{17, 36, 55, 75};
inline constexpr std::array<int, 4> kFieldTops{14, 33, 52, 71};
inline constexpr int kInfinitiveLabelLeft = 5;
inline constexpr std::array<int, 4> kInfinitiveLabelTops{15, 35, 0, 0};
inline constexpr std::array<int, 4> kInfinitiveFieldTops{14, 33, 0, 0};
inline constexpr const char* kInfinitiveBox = "GroupBox5";

// In the order the boxes are created (a later one lies above an earlier one).
inline constexpr std::array<Box, 9> kBoxes{{
    {"GroupBox5",
     {320, 45, 275, 58},
     u" Infinitiv ",
     60,
     211,
     2,
     {{{u"Minulý", 8}, {u"Přítomný", 9}}}},
    {"GroupBox3",
     {5, 125, 306, 76},
     u" Základní časy ",
     80,
     221,
     3,
     {{{u"Minulý čas", 2}, {u"Přítomný čas ", 5}, {u"Budoucí čas ", 7}}}},
    {"GroupBox2",
     {320, 125, 275, 76},
     u" Příčestí ",
     60,
     211,
     3,
     {{{u"Přítomné ", 4}, {u"Minulé", 3}, {u"Perfektní", 6}}}},
    {"GroupBox7",
     {5, 272, 306, 96},
     nullptr,
     100,
     201,
     4,
     {{{u"Prostý", 17}, {u"Průběhový", 18}, {u"Prostý - trpný", 19}, {u"Průběhový - trpný", 20}}}},
    {"GroupBox8",
     {320, 272, 306, 76},
     nullptr,
     85,
     216,
     3,
     {{{u"Prostý", 21}, {u"Průběhový", 22}, {u"Prostý - trpný", 23}}}},
    {"GroupBox4",
     {5, 390, 306, 96},
     nullptr,
     100,
     201,
     4,
     {{{u"Prostý", 10}, {u"Průběhový", 11}, {u"Prostý - trpný", 12}, {u"Průběhový - trpný", 16}}}},
    {"GroupBox6",
     {320, 390, 306, 76},
     nullptr,
     85,
     216,
     3,
     {{{u"Prostý", 13}, {u"Průběhový", 14}, {u"Prostý - trpný", 15}}}},
    {"GroupBox9",
     {4, 515, 306, 76},
     nullptr,
     105,
     196,
     3,
     {{{u"Prostý", 24}, {u"Průběhový", 25}, {u"Prostý - trpný", 26}}}},
    {"GroupBox10",
     {321, 515, 306, 57},
     nullptr,
     85,
     216,
     2,
     {{{u"Prostý", 27}, {u"Průběhový", 28}}}},
}};

// The tenses of the boxes without a caption (their headings stand on the
// page file's sheet), as the copied results name them.
struct TenseBoxName {
    const char* box;
    const char16_t* tense;
};
inline constexpr std::array<TenseBoxName, 6> kTenseBoxNames{{
    {"GroupBox7", u"Minulý čas"},
    {"GroupBox8", u"Předminulý čas"},
    {"GroupBox4", u"Přítomný čas"},
    {"GroupBox6", u"Předpřítomný čas"},
    {"GroupBox9", u"Budoucí čas"},
    {"GroupBox10", u"Předbudoucí čas"},
}};

// Tab order after Edit1 and the buttons of its line: the boxes as they are
// read, top to bottom and left to right, within a box the fields from the top.
inline constexpr std::array<const char*, 9> kTabOrderBoxes{"GroupBox5", "GroupBox3", "GroupBox2",
                                                           "GroupBox7", "GroupBox8", "GroupBox4",
                                                           "GroupBox6", "GroupBox9", "GroupBox10"};

// The result labels on the page file's sheet.
inline constexpr const char* kClassLabel = "Label121";
inline constexpr const char* kPrefixLabel = "Label124";
inline constexpr const char* kStemLabel = "Label125";

} // namespace ConjugationLayout
