// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Every page of the notebook, once, in notebook order: the one table that the
// window, the sheets, the page parser, the positioning and the search read.
// A page is named by its code everywhere; its sheet name (ScrollBox1 ...)
// is only the object name the sheet carries on the window.

#include <QString>
#include <QAnyStringView>

#include <array>
#include <optional>

// What stands on the page.
enum class PageKind {
    Content, // a sheet built from the page file of that code
    Notes,   // the sheet of its page file beside the personal notes
    About,   // the About box
    Index,   // the alphabetical index list
    Dictionary, // the two-way dictionary, built when first shown
    Workbook,   // the workbook's exercises, built when first shown
};

// How a position code becomes the two scroll positions of the page's sheet.
enum class PositionRule {
    None,       // the page cannot be positioned (no sheet)
    Grid,       // H = (code div 100) * 10, V = (code mod 100) * 10
    Column,     // H = 0, V = code * 10
    TwoColumns, // H = (code div 1000) * 100, V = (code mod 1000) * 10
};

struct PageRecord {
    const char* code;        // the notebook's caption of the page and its file's code
    const char* sheet;       // object name of its sheet; nullptr for a page without one
    const char16_t* caption; // title strip of a page shown by itself; nullptr: its topic's
    PositionRule rule;
    bool border; // whether its sheet has a frame (the page file says the same)
    PageKind kind;

    QString codeText() const { return QString::fromLatin1(code); }
    QString sheetName() const { return sheet ? QString::fromLatin1(sheet) : QString(); }
    bool hasSheet() const { return sheet != nullptr; }
};

inline constexpr std::array<PageRecord, 22> kPageCatalogue{{
    {"10", "ScrollBox1", nullptr, PositionRule::Grid, true, PageKind::Content},
    {"20", "ScrollBox2", nullptr, PositionRule::Grid, true, PageKind::Content},
    {"30", "ScrollBox3", nullptr, PositionRule::Grid, true, PageKind::Content},
    {"40", "ScrollBox4", nullptr, PositionRule::Grid, true, PageKind::Content},
    {"50", "ScrollBox5", nullptr, PositionRule::Grid, true, PageKind::Content},
    {"51", "ScrollBox51", nullptr, PositionRule::Column, true, PageKind::Content},
    {"52", "ScrollBox52", nullptr, PositionRule::Column, true, PageKind::Content},
    {"53", "ScrollBox53", nullptr, PositionRule::Grid, true, PageKind::Content},
    {"54", "ScrollBox54", nullptr, PositionRule::Column, true, PageKind::Content},
    {"55", "ScrollBox55", nullptr, PositionRule::TwoColumns, true, PageKind::Content},
    {"56", "ScrollBox56", nullptr, PositionRule::Grid, true, PageKind::Content},
    {"57", "ScrollBox57", nullptr, PositionRule::Grid, true, PageKind::Content},
    {"60", "ScrollBox6", nullptr, PositionRule::Grid, true, PageKind::Content},
    {"70", "ScrollBox7", nullptr, PositionRule::Grid, true, PageKind::Content},
    {"80", "ScrollBox8", nullptr, PositionRule::Grid, true, PageKind::Content},
    {"90", "ScrollBox9", nullptr, PositionRule::Grid, true, PageKind::Content},
    {"100", "ScrollBox10", nullptr, PositionRule::Grid, false, PageKind::Notes},
    {"110", "ScrollBox11", nullptr, PositionRule::Grid, true, PageKind::Content},
    {"0", nullptr, u"O aplikaci", PositionRule::None, true, PageKind::About},
    {"1", nullptr, u"Rejstřík", PositionRule::None, true, PageKind::Index},
    {"2", nullptr, u"Slovník", PositionRule::None, true, PageKind::Dictionary},
    {"3", nullptr, u"Pracovní sešit", PositionRule::None, true, PageKind::Workbook},
}};

// The codes of the pages that play a part of their own in the window.
namespace PageCode {
inline constexpr const char* kVerbForms = "54";
inline constexpr const char* kConjugation = "57";
inline constexpr const char* kIrregularVerbs = "53";
inline constexpr const char* kModalVerbs = "52";
inline constexpr const char* kAbout = "0";
inline constexpr const char* kIndex = "1";
inline constexpr const char* kDictionary = "2";
inline constexpr const char* kWorkbook = "3";
inline constexpr const char* kTenses = "55";
} // namespace PageCode

// The record of a page code ("57", or 57); nullptr for a code that names no page.
const PageRecord* FindPage(QAnyStringView code);
const PageRecord* FindPage(int code);
// The record of the page on the sheet of that object name; nullptr for none.
const PageRecord* FindPageOfSheet(QAnyStringView sheetName);

// The sheet name of a page code; empty when the code names no page with a sheet.
QString SheetNameForCode(QAnyStringView code);

struct ScrollPlace {
    int horizontal = 0;
    int vertical = 0;
    friend bool operator==(const ScrollPlace&, const ScrollPlace&) = default;
};

// The scroll positions of a position code by a page's rule (None gives 0, 0).
ScrollPlace DecodePosition(PositionRule rule, int code);

// A place in the program: a page, and where on it. Without a position the
// page is shown as it stands (a topic's page keeps its scroll place).
struct Place {
    QString page;                // page code, as the catalogue has it
    std::optional<int> position; // position code by the page's rule
    friend bool operator==(const Place&, const Place&) = default;
};
