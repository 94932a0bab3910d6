#pragma once
// The irregular verbs table as a reader scrolls it: the header strip above
// the five columns stays at the top of the sheet's viewport while the rows
// pass under it, and a cell cut by its column shows its whole text as a
// tooltip.

#include <QVector>

class QWidget;
class Sheet;

// Moves the header strip down with the sheet's vertical scroll position
// once the strip would leave the view; back at its place when scrolled up.
void KeepIrregularHeaderInView(Sheet* sheet53);

// Tooltips for the cells of the five columns whose text is wider than the
// column; cells that fit show none.
void ShowCutCellsAsTooltips(Sheet* sheet53);

// The five column panels of the table, left to right (those the sheet has).
QVector<QWidget*> IrregularColumns(const Sheet* sheet53);

// The header strip's panels (INFINITIV ... ČESKÝ VÝZNAM), by their names on the sheet.
inline constexpr const char* kIrregularHeaderPanels[] = {
    "TablePanel470", "TablePanel462", "TablePanel471", "TablePanel490", "TablePanel491",
};
