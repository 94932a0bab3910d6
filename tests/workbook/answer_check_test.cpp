// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "AnswerCheck.h"

#include <gtest/gtest.h>

namespace {

struct MatchCase {
    const char* answer;
    QStringList accepted;
    bool right;
};

TEST(AnswerCheck, AcceptedVariantsCaseBlanksAndApostrophes) {
    const MatchCase cases[] = {
        {"went", {"went"}, true},
        {"  Went ", {"went"}, true},
        {"WENT", {"went"}, true},
        {"learnt", {"learnt", "learned"}, true},
        {"learned", {"learnt", "learned"}, true},
        {"learnt/learned", {"learnt", "learned"}, true},
        {"learnt / learned", {"learnt", "learned"}, true},
        {"was, were", {"was", "were"}, true},
        {"has  been   working", {"has been working"}, true},
        {"won\u2019t go", {"won't go"}, true},
        {"won't go", {"won\u2019t go"}, true},
        {"", {"went"}, false},
        {"   ", {"went"}, false},
        {"goed", {"went"}, false},
        {"learnt/", {"learnt", "learned"}, false},
        {"learnt/goed", {"learnt", "learned"}, false},
        {"have been working", {"has been working"}, false},
    };
    for (const MatchCase& c : cases)
        EXPECT_EQ(AnswerMatches(QString::fromUtf8(c.answer), c.accepted), c.right) << c.answer;
}

TEST(AnswerCheck, WrongLettersAreMarkedAgainstTheNearestForm) {
    // "brang" against brought/brang? Only "brought" is accepted.
    AnswerVerdict v = CheckAnswer("brang", {"brought"});
    EXPECT_FALSE(v.right);
    EXPECT_EQ(v.closest, "brought");
    ASSERT_EQ(v.wrongLetters.size(), 5);
    EXPECT_FALSE(v.wrongLetters[0]); // b
    EXPECT_FALSE(v.wrongLetters[1]); // r

    // One letter wrong in the middle, case ignored.
    v = CheckAnswer("Swum", {"swam"});
    EXPECT_EQ(v.wrongLetters, (QList<bool>{false, false, true, false}));

    // The nearest of several forms is chosen; an extra letter is marked,
    // a missing one counted.
    v = CheckAnswer("learnedd", {"learnt", "learned"});
    EXPECT_EQ(v.closest, "learned");
    EXPECT_EQ(v.wrongLetters.count(true), 1);
    v = CheckAnswer("wen", {"went"});
    EXPECT_EQ(v.wrongLetters.count(true), 0);
    EXPECT_EQ(v.missingLetters, 1);

    // A right answer has no marks.
    v = CheckAnswer(" Learned ", {"learnt", "learned"});
    EXPECT_TRUE(v.right);
    EXPECT_EQ(v.wrongLetters.count(true), 0);
}

} // namespace
