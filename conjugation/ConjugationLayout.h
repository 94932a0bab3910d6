// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The window controls of the conjugation page: where the input, the button
// and the nine group boxes of result fields stand, their texts, and which
// result of the conjugation each field shows (the one place that ties a
// form or a tense to the widget named Edit2 .. Edit28). Places are in
// content coordinates of the sheet; rows are relative to their box.
#pragma once

#include "Conjugation.h"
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
    int edit;               // the field's object name is Edit<edit>
    ConjugationField field; // what the field shows
};

inline constexpr int kInputEdit = 1; // the typed verb: Edit1
inline constexpr int kLastEdit = 28;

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
     {{{u"Minulý", 8, FormField(&Conjugation::pastInfinitive)},
       {u"Přítomný", 9, FormField(&Conjugation::presentInfinitive)}}}},
    {"GroupBox3",
     {5, 125, 306, 76},
     u" Základní časy ",
     80,
     221,
     3,
     {{{u"Minulý čas", 2, FormField(&Conjugation::past)},
       {u"Přítomný čas ", 5, FormField(&Conjugation::present)},
       {u"Budoucí čas ", 7, FormField(&Conjugation::future)}}}},
    {"GroupBox2",
     {320, 125, 275, 76},
     u" Příčestí ",
     60,
     211,
     3,
     {{{u"Přítomné ", 4, FormField(&Conjugation::presentParticiple)},
       {u"Minulé", 3, FormField(&Conjugation::pastParticiple)},
       {u"Perfektní", 6, FormField(&Conjugation::perfectParticiple)}}}},
    {"GroupBox7",
     {5, 272, 306, 96},
     nullptr,
     100,
     201,
     4,
     {{{u"Prostý", 17, TenseField(Tense::PastSimple)},
       {u"Průběhový", 18, TenseField(Tense::PastContinuous)},
       {u"Prostý - trpný", 19, TenseField(Tense::PastSimplePassive)},
       {u"Průběhový - trpný", 20, TenseField(Tense::PastContinuousPassive)}}}},
    {"GroupBox8",
     {320, 272, 306, 76},
     nullptr,
     85,
     216,
     3,
     {{{u"Prostý", 21, TenseField(Tense::PastPerfect)},
       {u"Průběhový", 22, TenseField(Tense::PastPerfectContinuous)},
       {u"Prostý - trpný", 23, TenseField(Tense::PastPerfectPassive)}}}},
    {"GroupBox4",
     {5, 390, 306, 96},
     nullptr,
     100,
     201,
     4,
     {{{u"Prostý", 10, TenseField(Tense::PresentSimple)},
       {u"Průběhový", 11, TenseField(Tense::PresentContinuous)},
       {u"Prostý - trpný", 12, TenseField(Tense::PresentSimplePassive)},
       {u"Průběhový - trpný", 16, TenseField(Tense::PresentContinuousPassive)}}}},
    {"GroupBox6",
     {320, 390, 306, 76},
     nullptr,
     85,
     216,
     3,
     {{{u"Prostý", 13, TenseField(Tense::PresentPerfect)},
       {u"Průběhový", 14, TenseField(Tense::PresentPerfectContinuous)},
       {u"Prostý - trpný", 15, TenseField(Tense::PresentPerfectPassive)}}}},
    {"GroupBox9",
     {4, 515, 306, 76},
     nullptr,
     105,
     196,
     3,
     {{{u"Prostý", 24, TenseField(Tense::FutureSimple)},
       {u"Průběhový", 25, TenseField(Tense::FutureContinuous)},
       {u"Prostý - trpný", 26, TenseField(Tense::FutureSimplePassive)}}}},
    {"GroupBox10",
     {321, 515, 306, 57},
     nullptr,
     85,
     216,
     2,
     {{{u"Prostý", 27, TenseField(Tense::FuturePerfect)},
       {u"Průběhový", 28, TenseField(Tense::FuturePerfectContinuous)}}}},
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
