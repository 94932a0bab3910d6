// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "PrintPlan.h"

#include <algorithm>

namespace {

// The lowest place at or above `limit` and below `top` that no block
// straddles; `limit` itself when there is none (a block too tall to move).
int breakAt(int top, int limit, const QVector<PrintBlock>& blocks) {
    int y = limit;
    for (bool moved = true; moved && y > top;) {
        moved = false;
        for (const PrintBlock& b : blocks)
            if (b.top < y && y < b.bottom) {
                y = b.top; // above the block; it goes on the next sheet whole
                moved = true;
            }
    }
    return y > top ? y : limit;
}

// The header strips of the tables whose body a sheet starting at `top`
// begins inside, below their header: one rect holding all of them.
QRect headerFor(int top, const QVector<PrintTable>& tables) {
    QRect header;
    for (const PrintTable& t : tables)
        if (t.bodyTop < top && top < t.bodyBottom && t.header.bottom() < top)
            header |= t.header;
    return header;
}

} // namespace

QVector<PrintSlice> PlanPrintSlices(int pageHeight, int sheetHeight,
                                    const QVector<PrintBlock>& blocks,
                                    const QVector<PrintTable>& tables) {
    QVector<PrintSlice> slices;
    sheetHeight = std::max(sheetHeight, 1);
    for (int top = 0; top < pageHeight;) {
        QRect header = headerFor(top, tables);
        // A header that would leave no room for a row is left out.
        if (header.height() * 2 > sheetHeight)
            header = QRect();
        const int room = sheetHeight - header.height();
        int bottom = top + room;
        if (bottom >= pageHeight)
            bottom = pageHeight;
        else
            bottom = breakAt(top, bottom, blocks);
        slices.append({top, bottom, header});
        top = bottom;
    }
    return slices;
}
