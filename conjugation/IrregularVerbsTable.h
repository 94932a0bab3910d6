// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The irregular verbs table of page 53: five columns (infinitive, past tense,
// past participle, present participle, Czech meaning) filled once at start
// from the verb library.
#pragma once

#include <QStringList>

#include <array>

class Sheet;

inline constexpr int kIrregularColumns = 5;
inline constexpr int kIrregularRowPitch = 13;

// The library's list as five columns, row i of the library (1-based) being
// string i - 1 of each. Calls InitLibrary, GetIrregularCount, then asks the
// cells row by row, five a row. A count below 0 reads as 0.
struct IrregularVerbList {
    int count = 0;
    std::array<QStringList, kIrregularColumns> columns;
};
IrregularVerbList ReadIrregularVerbs();

// Height of a column of n rows: 13 px a row and the closing frame line.
constexpr int IrregularColumnHeight(int n) {
    return n * kIrregularRowPitch + 1;
}

// True when every operation of the verb library is bound.
bool TolvexBound();

// Fills TablePanelVerb1 .. TablePanelVerb5 of the page-53 sheet: each gets
// Height 13N + 1, RowsCount N (not limited to 255) and the N texts of its
// column; the sheet's extent follows. Without a bound library (a window built
// in a test that does not load it) the columns stay as built. Returns N, or
// -1 when nothing was filled.
int FillIrregularVerbsTable(Sheet* sheet53);
// The same with a list read before (the window reads it once for the table
// and the search), or a part of it: the columns show exactly this list.
int FillIrregularVerbsTable(Sheet* sheet53, const IrregularVerbList& list);
