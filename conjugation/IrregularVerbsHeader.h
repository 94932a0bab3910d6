// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The irregular verbs table as a reader scrolls it: the header strip above
// the five columns stays at the top of the sheet's viewport while the rows
// pass under it, and a cell cut by its column shows its whole text as a
// tooltip.

#include <QPoint>
#include <QString>
#include <QVector>

#include <functional>

class QWidget;
class Sheet;

// Moves the header strip down with the sheet's vertical scroll position
// once the strip would leave the view; back at its place when scrolled up.
void KeepIrregularHeaderInView(Sheet* sheet53);

// Tooltips for the cells of the five columns: the whole text of a cell that
// is wider than its column, then rowTip(row) when given and not empty; a
// cell that fits and has no row tip shows none.
void ShowCutCellsAsTooltips(Sheet* sheet53, std::function<QString(int row)> rowTip = {});

// The row (from 0, as shown) of the table at pos in target, when target is
// one of the five columns; otherwise -1.
int IrregularRowAt(const QWidget* target, QPoint pos);
// The height of a row of a column as the column stands (at any zoom).
int IrregularRowPitch(const QWidget* column);

// The five column panels of the table, left to right (those the sheet has).
QVector<QWidget*> IrregularColumns(const Sheet* sheet53);

// The header strip's panels (INFINITIV ... ČESKÝ VÝZNAM), by their names on the sheet.
inline constexpr const char* kIrregularHeaderPanels[] = {
    "TablePanel470", "TablePanel462", "TablePanel471", "TablePanel490", "TablePanel491",
};
