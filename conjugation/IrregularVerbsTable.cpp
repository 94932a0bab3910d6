#include "IrregularVerbsTable.h"

#include "Sheet.h"
#include "TablePanel.h"
#include "TolvexApi.h"
#include "TolvexWrappers.h"

namespace {

const char* const kPanelNames[kIrregularColumns] = {
    "TablePanelVerb1", "TablePanelVerb2", "TablePanelVerb3", "TablePanelVerb4", "TablePanelVerb5",
};

} // namespace

bool TolvexBound() {
    const TolvexApi& api = tolvexApi();
    return api.InitLibrary && api.GetIrregularCount && api.GetIrregularCell && api.ClassifyVerb &&
           api.GetIrregularPast && api.GetIrregularPastParticiple &&
           api.GetIrregularPresentParticiple && api.GetIrregularTense && api.GetRegularPast &&
           api.GetRegularPastParticiple && api.GetRegularPresentParticiple && api.GetPresentForms &&
           api.GetRegularTense;
}

IrregularVerbList ReadIrregularVerbs() {
    IrregularVerbList list;
    Tolvex::InitLibrary();
    list.count = std::max(Tolvex::GetIrregularCount(), 0);
    for (QStringList& column : list.columns)
        column.reserve(list.count);
    for (int row = 1; row <= list.count; ++row)
        for (int column = 0; column < kIrregularColumns; ++column)
            list.columns[column].append(Tolvex::GetIrregularCell(row, column));
    return list;
}

int FillIrregularVerbsTable(Sheet* sheet53) {
    if (!sheet53 || !TolvexBound())
        return -1;
    return FillIrregularVerbsTable(sheet53, ReadIrregularVerbs());
}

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
        panel->resize(panel->width(), IrregularColumnHeight(n));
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
