// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Page breaks of printing: between the pieces that must stay whole, a
// table's header again on the sheet that goes on with its rows.

#include "core/PrintPlan.h"

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const PrintSlice& s, std::ostream* os) {
    *os << "[" << s.top << "," << s.bottom << ")";
    if (!s.header.isEmpty())
        *os << " header " << s.header.top() << "+" << s.header.height();
}

namespace {

// Rows of 13 px from `top` on, like a table column's rows.
QVector<PrintBlock> rows(int top, int count, int pitch = 13) {
    QVector<PrintBlock> blocks;
    for (int i = 0; i < count; ++i)
        blocks.append({top + i * pitch, top + (i + 1) * pitch});
    return blocks;
}

TEST(PrintPlan, BreaksFallBetweenBlocks) {
    struct Case {
        const char* what;
        int pageHeight;
        int sheetHeight;
        QVector<PrintBlock> blocks;
        QVector<PrintSlice> expected;
    };
    const Case cases[] = {
        {"fits on one sheet", 90, 100, rows(0, 6), {{0, 90, {}}}},
        {"an empty page", 1, 100, {}, {{0, 1, {}}}},
        {"no blocks: cut where the sheet ends", 250, 100, {}, {{0, 100, {}}, {100, 200, {}}, {200, 250, {}}}},
        // 100 falls inside row 7 (91..104): the break moves up to its top.
        {"a row is not cut", 130, 100, rows(0, 10), {{0, 91, {}}, {91, 130, {}}}},
        {"a break on a block's edge stays", 130, 91, rows(0, 10), {{0, 91, {}}, {91, 130, {}}}},
        // A heading kept with what follows it overlaps the rows: both hold.
        {"overlapping blocks move the break further",
         200, 100, QVector<PrintBlock>{{70, 95}, {90, 120}}, {{0, 70, {}}, {70, 170, {}}, {170, 200, {}}}},
        {"a block taller than a sheet is cut at the sheet's end",
         250, 100, QVector<PrintBlock>{{20, 240}}, {{0, 20, {}}, {20, 120, {}}, {120, 220, {}}, {220, 250, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlanPrintSlices(c.pageHeight, c.sheetHeight, c.blocks, {}), c.expected);
    }
}

// A header strip 14 px high over a long column: every sheet after the first
// begins with it, and has that much less room for rows.
TEST(PrintPlan, ATableGoingOnRepeatsItsHeader) {
    const QRect header(5, 115, 600, 14);
    const int bodyTop = 128;
    const int count = 30;
    const PrintTable table{header, bodyTop, bodyTop + count * 13 + 1};
    const QVector<PrintBlock> blocks = rows(bodyTop, count);
    const QVector<PrintSlice> slices = PlanPrintSlices(table.bodyBottom, 200, blocks, {table});
    ASSERT_GE(slices.size(), 3);
    EXPECT_TRUE(slices[0].header.isEmpty()) << "the header stands on the first sheet itself";
    for (int i = 1; i < slices.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(slices[i].header, header);
        EXPECT_EQ(slices[i].top, slices[i - 1].bottom);
        EXPECT_LE(slices[i].bottom - slices[i].top + header.height(), 200);
        EXPECT_EQ((slices[i].top - bodyTop) % 13, 0) << "starts on a row's edge";
    }
    EXPECT_EQ(slices.last().bottom, table.bodyBottom);

    // Below the table the header is not repeated.
    const QVector<PrintSlice> after =
        PlanPrintSlices(table.bodyBottom + 400, 200, blocks, {table});
    EXPECT_TRUE(after.last().header.isEmpty());
    // A header higher than half a sheet would leave no room: left out.
    const PrintTable tall{QRect(0, 0, 100, 120), 120, 900};
    for (const PrintSlice& s : PlanPrintSlices(900, 200, {}, {tall}))
        EXPECT_TRUE(s.header.isEmpty());
}

} // namespace
