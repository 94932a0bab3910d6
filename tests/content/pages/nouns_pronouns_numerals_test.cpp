// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Inventory of the pages of nouns (10), adjectives (20), pronouns (30),
// numerals (40) and the fixed part of the irregular verbs page (53): sections
// where they belong, the sheets' extents, the named elements of page 53, and
// the places that navigation reaches on the small views of a real window.

#include "PageTestSupport.h"

#include <QApplication>
#include <QScrollBar>

#include <ostream>
#include <utility>
#include <vector>

namespace {

using pagetest::PageInventory;

const std::vector<PageInventory>& inventories() {
    static const std::vector<PageInventory> pages{
        {"10",
         "ScrollBox1",
         {714, 943},
         {{"ROD", {5, 6}, {55, 16}},
          {"PÁD", {350, 6}, {395, 16}},
          {"MNOŽNÉ ČÍSLO", {5, 136}, {55, 141}},
          {"POČÍTATELNOST", {350, 216}, {395, 226}},
          {"ČLEN URČITÝ A NEURČITÝ", {350, 416}, {395, 426}}}},
        {"20", "ScrollBox2", {341, 322}, {{"STUPŇOVÁNÍ", {5, 6}, {55, 16}}}},
        {"30",
         "ScrollBox3",
         {472, 1184},
         {{"OSOBNÍ", {5, 5}, {55, 15}},
          {"PŘIVLASTŇOVACÍ", {180, 5}, {220, 15}},
          {"VZTAŽNÁ", {5, 195}, {55, 205}},
          {"TÁZACÍ", {5, 385}, {55, 395}},
          {"UKAZOVACÍ", {5, 531}, {55, 541}},
          {"NEURČITÁ", {5, 666}, {55, 676}},
          {"NEURČITÁ SLOŽENÁ", {5, 846}, {55, 856}},
          {"ZVRATNÁ", {5, 1034}, {55, 1044}}}},
        {"40",
         "ScrollBox4",
         {453, 836},
         {{"ČÍSLOVKY ZÁKLADNÍ", {5, 5}, {55, 15}},
          {"ČÍSLOVKY ŘADOVÉ", {5, 180}, {55, 190}},
          {"OSTATNÍ", {5, 360}, {55, 370}}}},
        {"53", "ScrollBox53", {606, 168}, {{"NEPRAVIDELNÁ SLOVESA", {5, 5}, {55, 15}}}},
    };
    return pages;
}

class NounToNumeralPages : public ::testing::TestWithParam<PageInventory> {};

TEST_P(NounToNumeralPages, SectionsExtentAndFitMatchTheInventory) {
    auto sheet = pagetest::loadPage(GetParam().code);
    ASSERT_TRUE(sheet);
    pagetest::expectInventory(*sheet, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Pages, NounToNumeralPages, ::testing::ValuesIn(inventories()),
                         pagetest::pageTestName);

// The irregular verbs page before the verb library fills it: the note, the
// five header bars and five empty columns of three rows, whose frames merge.
TEST(IrregularVerbsPage, FixedElementsStandWhereTheTableCodeExpectsThem) {
    auto sheet = pagetest::loadPage("53");
    ASSERT_TRUE(sheet);

    EXPECT_EQ(pagetest::rectOf(*sheet, "Image61"), QRect(5, 5, 32, 32));
    EXPECT_EQ(pagetest::rectOf(*sheet, "Label42").topLeft(), QPoint(55, 15));
    EXPECT_EQ(pagetest::textOf(*sheet, "Label42"), QString::fromUtf8("NEPRAVIDELNÁ SLOVESA"));
    EXPECT_EQ(pagetest::rectOf(*sheet, "Memo17"), QRect(5, 45, 601, 61));
    EXPECT_EQ(pagetest::kindOf(*sheet, "Memo17"), ElementKind::Memo);
    EXPECT_EQ(pagetest::textsOf("53", "Memo17").size(), 4);

    struct Column {
        const char* header;
        const char* caption;
        const char* column;
        int left;
    };
    const Column columns[] = {
        {"TablePanel470", "INFINITIV", "TablePanelVerb1", 5},
        {"TablePanel462", "MINULÝ ČAS", "TablePanelVerb2", 125},
        {"TablePanel471", "MINULÉ PŘÍČESTÍ", "TablePanelVerb3", 245},
        {"TablePanel490", "PŘÍTOMNÉ PŘÍČESTÍ", "TablePanelVerb4", 365},
        {"TablePanel491", "ČESKÝ VÝZNAM", "TablePanelVerb5", 485},
    };
    for (const Column& c : columns) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(pagetest::rectOf(*sheet, c.header), QRect(c.left, 115, 121, 14));
        EXPECT_EQ(pagetest::textOf(*sheet, c.header), QString::fromUtf8(c.caption));
        EXPECT_EQ(pagetest::rectOf(*sheet, c.column), QRect(c.left, 128, 121, 40));
        EXPECT_TRUE(pagetest::textsOf("53", c.column).isEmpty());
        const PageElement* e = pagetest::pageModel("53")->find(QString::fromLatin1(c.column));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->rows, 3);
        EXPECT_EQ(e->look, QStringLiteral("shaded"));
    }
}

QRect headingRect(const Sheet& sheet, const char* heading) {
    for (const pagetest::SectionHeading& h : pagetest::sectionHeadings(sheet))
        if (h.text == QString::fromUtf8(heading))
            return h.rect;
    return QRect();
}

// A sheet shown in a view of the given visible size (scroll bars included
// where the extent needs them).
void showWithView(Sheet& sheet, QSize visible) {
    sheet.show();
    sheet.resize(visible);
    QApplication::processEvents();
    const QSize chrome = sheet.size() - sheet.viewport()->size();
    sheet.resize(visible + chrome);
    QApplication::processEvents();
    ASSERT_EQ(sheet.viewport()->size(), visible);
}

// Page 30 in a 395 px high view: the places of "NEURČITÁ SLOŽENÁ" (820) and
// "ZVRATNÁ" (870) both lie beyond the end, so both show the last 395 px,
// with the last section inside the view.
TEST(PronounsPage, LastSectionsClampToTheEndOfTheSheet) {
    auto sheet = pagetest::loadPage("30");
    ASSERT_TRUE(sheet);
    showWithView(*sheet, QSize(600, 395));

    for (int place : {820, 870}) {
        SCOPED_TRACE(place);
        sheet->setPosition(0, place);
        EXPECT_EQ(sheet->verticalPosition(), 789);
        EXPECT_EQ(sheet->horizontalPosition(), 0);
    }
    const QRect lastHeading = headingRect(*sheet, "ZVRATNÁ");
    ASSERT_FALSE(lastHeading.isEmpty());
    const int inView = lastHeading.top() - sheet->verticalPosition();
    EXPECT_GE(inView, 0);
    EXPECT_LE(inView + lastHeading.height(), 395);
}

// Page 10 in a view narrower than its 714 px: the place of "PÁD" (350) is
// clamped to 714 - 535 = 179, and the section's icon then stands 171 px from
// the view's left edge; in a wide view the same place leaves it at 0.
TEST(NounsPage, CaseSectionClampsHorizontally) {
    auto sheet = pagetest::loadPage("10");
    ASSERT_TRUE(sheet);

    showWithView(*sheet, QSize(535, 400));
    sheet->setPosition(350, 0);
    EXPECT_EQ(sheet->horizontalPosition(), 179);
    EXPECT_EQ(350 - sheet->horizontalPosition(), 171);

    showWithView(*sheet, QSize(800, 400));
    sheet->setPosition(350, 0);
    EXPECT_EQ(sheet->horizontalPosition(), 0);
    EXPECT_FALSE(sheet->horizontalScrollBar()->isVisible());
}

} // namespace
