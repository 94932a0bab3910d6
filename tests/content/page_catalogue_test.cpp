// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The page catalogue: every key of a page in one record, and the decoding of
// position codes by each page's rule.
#include "PageCatalogue.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(PageCatalogue, DecodesByTheRuleOfEachPage) {
    struct Case {
        int page, code, h, v;
    };
    // Each page decodes by its own rule. Page 10 reads 3522 as h 350 and v 220. Page 30 reads 87
    // as v 870. Page 55 reads 4111 as h 400 and v 1110. Page 53 reads 280 as h 20 and v 800.
    const Case cases[] = {
        {10, 0, 0, 0},        {10, 3522, 350, 220}, {10, 14, 0, 140},   {10, 3500, 350, 0},
        {30, 87, 0, 870},     {52, 315, 0, 3150},   {52, 280, 0, 2800}, {54, 102, 0, 1020},
        {55, 4111, 400, 1110}, {55, 220, 0, 2200},  {55, 4220, 400, 2200}, {55, 4000, 400, 0},
        {55, 111, 0, 1110},   {53, 280, 20, 800},   {57, 0, 0, 0},      {100, 47, 0, 470},
    };
    for (const Case& c : cases) {
        const PageRecord* page = FindPage(c.page);
        ASSERT_TRUE(page) << c.page;
        EXPECT_EQ(DecodePosition(page->rule, c.code), (ScrollPlace{c.h, c.v}))
            << "page " << c.page << " code " << c.code;
    }
}

TEST(PageCatalogue, SheetsOfThePages) {
    // Sheet names do not always follow the page code: page 100 is on ScrollBox10 and page 60 on
    // ScrollBox6.
    const std::pair<int, const char*> sheets[] = {
        {10, "ScrollBox1"},   {100, "ScrollBox10"}, {51, "ScrollBox51"},
        {55, "ScrollBox55"},  {57, "ScrollBox57"},  {60, "ScrollBox6"},
    };
    for (auto [page, sheet] : sheets) {
        EXPECT_EQ(FindPage(page)->sheetName(), QString::fromLatin1(sheet)) << page;
        // The lookup by sheet must return the same record as the lookup by code, compared by
        // pointer.
        EXPECT_EQ(FindPageOfSheet(QString::fromLatin1(sheet)), FindPage(page)) << page;
    }
}

TEST(PageCatalogue, AboutIndexAndUnknownPagesHaveNoSheet) {
    // Pages 0 and 1 have records but no sheet, and no position rule.
    for (int page : {0, 1})
        EXPECT_FALSE(FindPage(page)->hasSheet()) << page;
    for (int page : {0, 1})
        EXPECT_EQ(FindPage(page)->rule, PositionRule::None) << page;
    // Codes without a record, including negative ones, give null rather than a record.
    for (int page : {5, 11, 58, 120, -10})
        EXPECT_EQ(FindPage(page), nullptr) << page;
    EXPECT_EQ(SheetNameForCode(u"0"), QString());
    EXPECT_EQ(FindPageOfSheet(u"ScrollBox99"), nullptr);
}

TEST(PageCatalogue, EveryKeyNamesOnePage) {
    QSet<QString> codes, sheets;
    int notes = 0;
    // No code and no sheet name may appear twice, and every page with a sheet needs a rule to
    // decode positions.
    for (const PageRecord& page : kPageCatalogue) {
        EXPECT_FALSE(codes.contains(page.codeText())) << page.code;
        codes.insert(page.codeText());
        if (page.hasSheet()) {
            EXPECT_FALSE(sheets.contains(page.sheetName())) << page.sheet;
            sheets.insert(page.sheetName());
            EXPECT_NE(page.rule, PositionRule::None) << page.code;
        }
        // Only the notes page's sheet goes without a frame.
        EXPECT_EQ(page.border, page.kind != PageKind::Notes) << page.code;
        notes += page.kind == PageKind::Notes;
    }
    EXPECT_EQ(notes, 1);
    // The notebook opens on its first page, the nouns.
    EXPECT_STREQ(kPageCatalogue.front().code, "10");
}
