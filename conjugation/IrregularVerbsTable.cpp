// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "IrregularVerbsTable.h"

#include "Sheet.h"
#include "TablePanel.h"
#include "TolvexLibrary.h"
#include "TolvexWrappers.h"

namespace {

// Must match the column names in IrregularVerbsHeader.cpp.
const char* const kPanelNames[kIrregularColumns] = {
    "TablePanelVerb1", "TablePanelVerb2", "TablePanelVerb3", "TablePanelVerb4", "TablePanelVerb5",
};

} // namespace

// Bound only when every entry of the library's API is present.
bool TolvexBound() {
    return tolvexApi().complete();
}

// Starts the library before asking it anything. A negative count becomes 0. Library rows count
// from 1 and columns from 0; both are stored from 0, one QStringList per column.
IrregularVerbList ReadIrregularVerbs() {
    IrregularVerbList list;
    Tolvex::InitLibrary();
    list.count = std::max(Tolvex::GetIrregularCount(), 0);
    for (QStringList& column : list.columns)
        column.reserve(list.count);
    for (int row = 1; row <= list.count; ++row)
        for (int column = 0; column < kIrregularColumns; ++column)
            list.columns[column].append(
                QString::fromStdString(Tolvex::GetIrregularCell(row, column)));
    return list;
}

// Reads a fresh list from the library rather than using IrregularVerbs' cache. Returns -1 without
// a sheet or a bound library.
int FillIrregularVerbsTable(Sheet* sheet53) {
    if (!sheet53 || !TolvexBound())
        return -1;
    return FillIrregularVerbsTable(sheet53, ReadIrregularVerbs());
}

// Finds the columns by name and skips any that are missing. Heights and row counts are set first
// through the sheet's element geometry, so the sheet keeps each placement. The texts are replaced
// afterwards, and updateExtent lets the scroll range cover the new height. Returns the row count.
int FillIrregularVerbsTable(Sheet* sheet53, const IrregularVerbList& list) {
    if (!sheet53 || !TolvexBound())
        return -1;
    TTablePanel* panels[kIrregularColumns] = {};
    for (const SheetElementInfo& element : sheet53->elements())
        for (int c = 0; c < kIrregularColumns; ++c)
            if (element.name == QLatin1String(kPanelNames[c]))
                panels[c] = qobject_cast<TTablePanel*>(element.widget);

    const int n = list.count;
    for (TTablePanel* panel : panels) {
        if (!panel)
            continue;
        QRect place = sheet53->elementGeometry(panel);
        place.setHeight(IrregularColumnHeight(n));
        sheet53->setElementGeometry(panel, place);
        panel->setRowsCount(n);
    }
    for (int c = 0; c < kIrregularColumns; ++c) {
        if (!panels[c])
            continue;
        // The list replaces what stands (a filtered list refills the table).
        panels[c]->Rows() = list.columns[c];
        panels[c]->update();
    }
    sheet53->updateExtent();
    return n;
}
