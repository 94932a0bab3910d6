// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Inventory of the page of typical mistakes (110): its sections with their
// icons, the sheet's extent, and the rule of its tables: three columns of
// equal top and height whose frames merge, the right English and the Czech
// meaning in every row, and every wrong form marked as wrong.

#include "PageTestSupport.h"

#include <vector>

namespace {

using pagetest::PageInventory;

const PageInventory& inventory() {
    static const PageInventory page{"110",
                                    "ScrollBox11",
                                    {496, 2012},
                                    {{"ČASTÉ CHYBY", {5, 5}, {50, 15}},
                                     {"ČLENY", {5, 88}, {50, 98}},
                                     {"SLOVESNÉ ČASY", {5, 245}, {50, 255}},
                                     {"SLOVESA", {5, 415}, {50, 425}},
                                     {"MAKE - DO, LEARN - TEACH", {5, 598}, {50, 608}},
                                     {"ZÁJMENA A ZÁPOR", {5, 755}, {50, 765}},
                                     {"PŘÍSLOVCE A PŘEDLOŽKY", {5, 912}, {50, 922}},
                                     {"ZRÁDNÁ SLOVA", {5, 1108}, {50, 1118}},
                                     {"VĚTA A OTÁZKA", {5, 1291}, {50, 1301}},
                                     {"BE, HAVE, DO", {5, 1422}, {50, 1432}},
                                     {"VAZBY SLOVES", {5, 1553}, {50, 1563}},
                                     {"ČAS, MÍSTO, VÝRAZY", {5, 1684}, {50, 1694}},
                                     {"DALŠÍ ZRÁDNÁ SLOVA", {5, 1854}, {50, 1864}}},
                                    true};
    return page;
}

TEST(CommonMistakesPage, SectionsExtentFrameAndFitMatchTheInventory) {
    auto sheet = pagetest::loadPage("110");
    ASSERT_TRUE(sheet);
    pagetest::expectInventory(*sheet, inventory());
}

// Each section's table: a header row of three bars over three shaded columns
// at x 5, 185 and 325 (181, 141 and 171 wide), one pixel over each other.
TEST(CommonMistakesPage, EverySectionIsAThreeColumnTableWithMarkedMistakes) {
    const PageModel* page = pagetest::pageModel("110");
    ASSERT_TRUE(page);
    const int lefts[] = {5, 185, 325};
    const int widths[] = {181, 141, 171};
    std::vector<const PageElement*> columns;
    for (const PageElement& e : page->elements)
        if (e.kind == ElementKind::Panel && e.look == "shaded")
            columns.push_back(&e);
    ASSERT_EQ(columns.size(), 12u * 3u);
    for (std::size_t i = 0; i < columns.size(); i += 3) {
        const PageElement& english = *columns[i];
        const PageElement& mistake = *columns[i + 1];
        const PageElement& czech = *columns[i + 2];
        SCOPED_TRACE(english.texts.value(0).toStdString());
        for (int c = 0; c < 3; ++c) {
            const PageElement& column = *columns[i + std::size_t(c)];
            EXPECT_EQ(column.left, lefts[c]);
            EXPECT_EQ(column.width, widths[c]);
            EXPECT_EQ(column.top, english.top);
            EXPECT_EQ(column.rows, english.rows);
            EXPECT_EQ(column.height, 13 * column.rows + 1);
        }
        // The header bar over the middle column names what it holds.
        const PageElement* header = nullptr;
        for (const PageElement& bar : page->elements)
            if (bar.look == "bar" && bar.left == mistake.left &&
                bar.top + bar.height - 1 == english.top)
                header = &bar;
        ASSERT_TRUE(header);
        for (int row = 0; row < english.rows; ++row) {
            EXPECT_FALSE(english.texts.value(row).isEmpty()) << "row " << row;
            EXPECT_FALSE(czech.texts.value(row).isEmpty()) << "row " << row;
        }
        // The false friends' tables name meanings; the others quote mistakes
        // between asterisks.
        if (header->texts.value(0) == QStringLiteral("Neznamená"))
            continue;
        EXPECT_EQ(header->texts.value(0), QStringLiteral("Chybně"));
        for (int row = 0; row < mistake.rows; ++row) {
            const QString wrong = mistake.texts.value(row);
            if (!wrong.isEmpty()) {
                EXPECT_TRUE(wrong.startsWith(u'*')) << wrong.toStdString();
            }
        }
    }
}

} // namespace
