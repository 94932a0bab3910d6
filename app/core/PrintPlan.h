// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Where a printed page breaks: the page (in page pixels, top to bottom) is
// shared out over sheets of paper so that no piece that must stay whole is
// cut (a table row, a label, a note), and a table that goes on over a break
// gets its header strip again at the top of the next sheet. No widgets: the
// printing code measures the page and hands its pieces in.

#include <QRect>
#include <QVector>

// A span [top, bottom) that a break may not fall inside. A break on its top
// or bottom is fine.
struct PrintBlock {
    int top = 0;
    int bottom = 0;
};

// A table with a header strip: when a sheet begins inside the body, below
// the header, the header is shown again above the body's rows.
struct PrintTable {
    QRect header;   // the header strip, in page pixels
    int bodyTop = 0;    // the body's rows: from here
    int bodyBottom = 0; // to here (exclusive)
};

// One sheet of paper: the page's rows [top, bottom), under `header` when
// the sheet repeats a table's header strip (an empty rect when not).
struct PrintSlice {
    int top = 0;
    int bottom = 0;
    QRect header;

    bool operator==(const PrintSlice&) const = default;
};

// Shares pageHeight out over sheets holding at most sheetHeight page pixels
// each, a repeated header included. Each break is the lowest place that fits
// and lies inside no block; a block taller than a sheet is cut where the
// sheet ends. Always at least one slice for a page of any height above 0.
QVector<PrintSlice> PlanPrintSlices(int pageHeight, int sheetHeight,
                                    const QVector<PrintBlock>& blocks,
                                    const QVector<PrintTable>& tables);
