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

// The marks as text: wrong letters and words in {}, what was left out in [].
std::string Marks(const AnswerVerdict& v) {
    QString out;
    for (const MarkedPiece& piece : v.marks) {
        switch (piece.kind) {
        case MarkedPiece::Same: out += piece.text; break;
        case MarkedPiece::Wrong: out += "{" + piece.text + "}"; break;
        case MarkedPiece::Missing: out += "[" + piece.text + "]"; break;
        }
    }
    return out.toStdString();
}

TEST(AnswerCheck, DifferencesAreMarkedWordByWord) {
    struct Case {
        const char* answer;
        QStringList accepted;
        const char* marks;
        int missingLetters;
    };
    const Case cases[] = {
        // Left-out words are shown where they belong, a shortened word is
        // read as that word with letters missing.
        {"will be taking", {"will have been taking"}, "will[ have] be[en] taking", 6},
        {"will working", {"will be working"}, "will[ be] working", 2},
        {"been working", {"has been working"}, "[has ]been working", 3},
        {"has been work", {"has been working"}, "has been work[ing]", 3},
        // An extra word, a wrong word, a wrong letter.
        {"he will have studied", {"will have studied"}, "{he} will have studied", 0},
        {"will has worked", {"will have worked"}, "will ha{s}[e] worked", 1},
        {"Swum", {"swam"}, "Sw{u}m", 0},
        {"wen", {"went"}, "wen[t]", 1},
        // Blanks folded; a right answer is unmarked.
        {"  has   been working ", {"has been working"}, "has been working", 0},
        {"", {"went"}, "[went]", 4},
    };
    for (const Case& c : cases) {
        const AnswerVerdict v = CheckAnswer(QString::fromUtf8(c.answer), c.accepted);
        EXPECT_EQ(Marks(v), c.marks) << c.answer;
        EXPECT_EQ(v.missingLetters, c.missingLetters) << c.answer;
        EXPECT_EQ(v.wrongLetters.size(), QString::fromUtf8(c.answer).simplified().size()) << c.answer;
    }
}

TEST(AnswerCheck, AlsoAcceptedFormsAreRightButTheShownFormIsPreferred) {
    // "he works" is right; "he work" is marked against "he works", and a
    // typed "work" against the plain form.
    const QStringList accepted = {"works"}, also = {"he works", "she works", "it works"};
    EXPECT_TRUE(CheckAnswer("he works", accepted, also).right);
    EXPECT_FALSE(CheckAnswer("he works", accepted).right);
    AnswerVerdict v = CheckAnswer("he work", accepted, also);
    EXPECT_FALSE(v.right);
    EXPECT_EQ(Marks(v), "he work[s]");
    v = CheckAnswer("work", accepted, also);
    EXPECT_EQ(v.closest, "works");
}

} // namespace
