// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "ExerciseCheck.h"

#include <gtest/gtest.h>

namespace {

// Checks CheckChapterItem, which marks typed answers against each gap's accepted forms and gives
// one verdict per gap: Right, Typo, Wrong or Empty. Item builds a ChapterItem with only its kind,
// its answers (one QStringList per gap) and the contractions flag, which is on by default. Q turns
// UTF-8 literals into a QStringList. The cases fix what the marker forgives: case, spacing, final
// punctuation, commas, apostrophe style and contractions in both directions. They also fix what it
// does not forgive: errors in short words, doubled consonants, word endings and swapped letters.
// The built-in contraction table and its text parser are covered as well.
ChapterItem Item(ExerciseKind kind, QList<QStringList> answers, bool contractions = true) {
    ChapterItem item;
    item.kind = kind;
    item.answers = std::move(answers);
    item.contractions = contractions;
    return item;
}

// The literals are read as UTF-8, so that the typographic apostrophe in the cases reaches the
// marker as one character.
QStringList Q(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts) out << QString::fromUtf8(t);
    return out;
}

TEST(ExerciseCheck, OneGapAsATeacherWouldMarkIt) {
    struct Case {
        const char* typed;
        std::initializer_list<const char*> accepted;
        GapVerdict verdict;
    } const cases[] = {
        {"Life is short.", {"Life is short."}, GapVerdict::Right},
        {"  life   is SHORT ", {"Life is short."}, GapVerdict::Right},         // case, spaces, full stop
        {"Do you like tea", {"Do you like tea?"}, GapVerdict::Right},          // final punctuation
        {"Yes I do.", {"Yes, I do."}, GapVerdict::Right},                      // commas
        {"I don’t know.", {"I don't know."}, GapVerdict::Right},               // typographic apostrophe
        {"I do not know", {"I don't know."}, GapVerdict::Right},               // full form of a contraction
        {"I'm a teacher", {"I am a teacher."}, GapVerdict::Right},             // and the other way round
        {"He's got a car.", {"He has got a car."}, GapVerdict::Right},         // 's read as has
        {"He's tired.", {"He is tired."}, GapVerdict::Right},                  // 's read as is
        {"I cannot swim.", {"I can't swim."}, GapVerdict::Right},
        {"I play footbal.", {"I play football."}, GapVerdict::Typo},           // one letter
        {"The life is short.", {"Life is short."}, GapVerdict::Wrong},         // the rule itself
        {"an", {"a"}, GapVerdict::Wrong},                                      // short words are never typos
        {"bigest", {"biggest"}, GapVerdict::Wrong},                         // doubling is the rule
        {"stoped", {"stopped"}, GapVerdict::Wrong},
        {"visitted", {"visited"}, GapVerdict::Wrong},
        {"He work here.", {"He works here."}, GapVerdict::Wrong},             // the ending is the rule
        {"works", {"work"}, GapVerdict::Wrong},
        {"She lieks it.", {"She likes it."}, GapVerdict::Wrong},               // two letters swapped
        {"beautifol", {"beautiful"}, GapVerdict::Typo},
        {"Where is the stasion?", {"Where is the station?"}, GapVerdict::Typo},
        {"", {"a"}, GapVerdict::Empty},
        {"  . ", {"a"}, GapVerdict::Empty},
        {"went", {"went", "did go"}, GapVerdict::Right},
        {"did go", {"went", "did go"}, GapVerdict::Right},
    };
    for (const Case& c : cases) {
        // Each case is a correction item with a single gap, so exactly one verdict comes back. The
        // typed text is compared against all of the case's accepted forms.
        const ItemCheck check = CheckChapterItem(Item(ExerciseKind::Correct, {Q(c.accepted)}), Q({c.typed}));
        ASSERT_EQ(check.gaps.size(), 1);
        EXPECT_EQ(check.gaps[0].verdict, c.verdict) << c.typed;
    }
}

TEST(ExerciseCheck, ContractionsCanBeTurnedOffForAnItem) {
    // With contractions off, "do not" no longer matches "don't". The typographic apostrophe is
    // still read as a plain one, so "don’t" stays right.
    const ChapterItem item = Item(ExerciseKind::Gap, {Q({"don't"})}, /*contractions=*/false);
    EXPECT_EQ(CheckChapterItem(item, Q({"do not"})).gaps[0].verdict, GapVerdict::Wrong);
    EXPECT_EQ(CheckChapterItem(item, Q({"don’t"})).gaps[0].verdict, GapVerdict::Right);
}

TEST(ExerciseCheck, GapsAreMarkedOneByOne) {
    const ChapterItem item = Item(ExerciseKind::Gap, {Q({"The"}), Q({"the"}), Q({"an"})});
    // Only two strings are typed for three gaps. Each gap is marked against its own answers, and a
    // gap with nothing typed for it is Empty.
    const ItemCheck check = CheckChapterItem(item, Q({"the", "a"}));
    ASSERT_EQ(check.gaps.size(), 3);
    EXPECT_EQ(check.gaps[0].verdict, GapVerdict::Right);
    EXPECT_EQ(check.gaps[1].verdict, GapVerdict::Wrong);
    // A wrong gap carries the accepted form to show the learner.
    EXPECT_EQ(check.gaps[1].right, QStringLiteral("the"));
    EXPECT_EQ(check.gaps[2].verdict, GapVerdict::Empty); // not typed at all
    EXPECT_FALSE(check.allRight());
}

TEST(ExerciseCheck, AChoiceIsNeverATypo) {
    const ChapterItem item = Item(ExerciseKind::Choice, {Q({"much"})});
    // "such" is one letter away from "much", but a choice item is marked only Right or Wrong.
    EXPECT_EQ(CheckChapterItem(item, Q({"such"})).gaps[0].verdict, GapVerdict::Wrong);
}

TEST(ExerciseCheck, TheBuiltInContractionsAreRead) {
    const ContractionTable& table = BuiltInContractions();
    EXPECT_EQ(table.value(QStringLiteral("won't")), Q({"will not"}));
    // A contraction with more than one reading maps to all of its expansions, in the order given.
    EXPECT_EQ(table.value(QStringLiteral("he'd")), Q({"he would", "he had"}));
    // The '#' line and the line without a tab are skipped, so only the tab-separated pair is kept.
    const ContractionTable parsed = ParseContractions(QStringLiteral("# c\nbad line\nisn't\tis not\n"));
    EXPECT_EQ(parsed.size(), 1);
}

} // namespace
