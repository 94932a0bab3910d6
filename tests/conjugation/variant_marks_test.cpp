// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The marks after old and literary variants: only a listed form standing as
// an alternative after "/" is marked, a whole word, once.
#include "VariantMarks.h"

#include <gtest/gtest.h>

namespace {

const VariantMarks kMarks = VariantMarks::parse("# old and literary variants\n"
                                                "blest kniž.\n"
                                                "\n"
                                                "crew   zast.\r\n"
                                                "nomark\n");

TEST(VariantMarks, MarkAListedAlternativeOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"blessed/blest", "blessed/blest (kniž.)"},
        {"have/has blessed/blest", "have/has blessed/blest (kniž.)"},
        {"crowed/crew", "crowed/crew (zast.)"},
        {"crowed", "crowed"},
        {"crew", "crew"},                     // the verb crew itself, no alternative
        {"blest/blessed", "blest/blessed"},   // a modern form after it stays unmarked
        {"crowed/crews", "crowed/crews"},     // a whole word only
        {"had/crew/blest", "had/crew (zast.)/blest (kniž.)"},
        {"nomark/nomark", "nomark/nomark"},   // a line without a mark is skipped
        {"", ""},
        {"/", "/"},
    };
    for (const auto& [shown, marked] : cases)
        EXPECT_EQ(kMarks.apply(shown), marked) << shown;
}

TEST(VariantMarks, EmptyDataMarksNothing) {
    const VariantMarks none = VariantMarks::parse("# nothing\n\n");
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.apply("blessed/blest"), "blessed/blest");
}

} // namespace
