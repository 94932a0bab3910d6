/*
 * Checks the page-position tables: which pages have a scroll sheet and under what name, and how
 * each page's rule turns a numeric code into horizontal and vertical scroll offsets. The same code
 * reads differently from page to page: 280 gives only a vertical 2800 on page 52, but 20 across
 * and 800 down on page 53.
 */
#include "core/PagePositioning.h"

#include <gtest/gtest.h>

TEST(PagePositioning, DecodesByTheRuleOfEachPage) {
    struct Case {
        int page, code, h, v;
    };
    const Case cases[] = {
        {10, 0, 0, 0},        {10, 3522, 350, 220}, {10, 14, 0, 140},   {10, 3500, 350, 0},
        {30, 87, 0, 870},     {52, 315, 0, 3150},   {52, 280, 0, 2800}, {54, 102, 0, 1020},
        {55, 4111, 400, 1110}, {55, 220, 0, 2200},  {55, 4220, 400, 2200}, {55, 4000, 400, 0},
        {55, 111, 0, 1110},   {53, 280, 20, 800},   {57, 0, 0, 0},      {100, 47, 0, 470},
    };
    for (const Case& c : cases) {
        const auto target = PositionTargetOf(c.page);
        ASSERT_TRUE(target) << c.page;
        EXPECT_EQ(DecodePosition(target->rule, c.code), (ScrollPlace{c.h, c.v}))
            << "page " << c.page << " code " << c.code;
    }
}

TEST(PagePositioning, SheetsOfThePages) {
    const std::pair<int, const char*> sheets[] = {
        {10, "ScrollBox1"},   {100, "ScrollBox10"}, {51, "ScrollBox51"},
        {55, "ScrollBox55"},  {57, "ScrollBox57"},  {60, "ScrollBox6"},
    };
    // Page 60 gives ScrollBox6 and page 10 gives ScrollBox1, so a sheet's name does not always
    // carry its page number.
    for (auto [page, sheet] : sheets)
        EXPECT_EQ(PositionTargetOf(page)->sheetName, QString::fromLatin1(sheet)) << page;
}

// Negative numbers and numbers past the known pages yield an empty target, just as the listed
// in-range pages without a sheet do.
TEST(PagePositioning, AboutIndexAndUnknownPagesHaveNoSheet) {
    for (int page : {0, 1, 5, 11, 58, 110, -10})
        EXPECT_FALSE(PositionTargetOf(page)) << page;
}
