// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "WorkbookSession.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// Drives WorkbookSession against a real progress file in a temporary folder, reading the date
// through a lambda so a test can move today forward. Each test opens the session and gives it the
// items of one or two exercises, then starts, checks answers and moves on. A second
// WorkbookSession on the same file shows what was written to disk.
const QList<IrregularVerbRow> kVerbs = {
    {"go", "went", "gone", "jít"},
    {"learn", "learnt/learned", "learnt/learned", "učit se"},
    {"sing", "sang", "sung", "zpívat"},
};

class SessionTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QDate today{2026, 12, 16};
    // The lambda captures this, so changing today later in a test changes the date the session
    // sees. dir must be declared before session, because members are built in declaration order
    // and the path comes from dir.
    WorkbookSession session{dir.filePath("progress.json"), [this] { return today; }};

    void SetUp() override {
        // The tests take an empty result from open() as success.
        EXPECT_TRUE(session.open().isEmpty());
        session.setItems(Exercise::IrregularForms, IrregularFormItems(kVerbs));
        session.setItems(Exercise::FromCzech, FromCzechItems(kVerbs));
    }
};

TEST_F(SessionTest, AnswersAreSavedAtOnceAndMistakesComeBack) {
    session.start(Exercise::IrregularForms);
    ASSERT_EQ(session.sessionSize(), 3);
    EXPECT_EQ(session.current().verb, "go");
    CheckedAnswer a = session.check({"went", "gone"});
    EXPECT_TRUE(a.right);
    session.next();
    EXPECT_EQ(session.current().verb, "sing"); // the common verbs come first
    a = session.check({"sang", "sng"}); // second blank wrong
    EXPECT_FALSE(a.right);
    EXPECT_TRUE(a.blanks[0].right);
    EXPECT_FALSE(a.blanks[1].right);
    session.next();
    // Only go counts as right; sing, with one wrong blank, counts as wrong as a whole.
    EXPECT_EQ(session.rightInSession(), 1);

    // A new run of the program reads what was answered.
    WorkbookSession again(dir.filePath("progress.json"), [this] { return today; });
    EXPECT_TRUE(again.open().isEmpty());
    again.setItems(Exercise::IrregularForms, IrregularFormItems(kVerbs));
    // The new session knows of today's mistake from the saved file alone.
    EXPECT_EQ(again.mistakesToday(), 1);
    again.startMistakes();
    ASSERT_EQ(again.sessionSize(), 1);
    EXPECT_EQ(again.current().verb, "sing");

    // Tomorrow the mistake is due; go (box 2) is not; learn is new.
    today = today.addDays(1);
    again.start(Exercise::IrregularForms);
    ASSERT_EQ(again.sessionSize(), 2);
    // The missed sing, now due, is asked before the new learn.
    EXPECT_EQ(again.current().verb, "sing");
}

TEST_F(SessionTest, PatternGroupKeepsToItsVerbs) {
    // The list of verbs limits the session to the items of those verbs.
    session.start(Exercise::FromCzech, {"sing"});
    ASSERT_EQ(session.sessionSize(), 1);
    EXPECT_EQ(session.current().prompt, "zpívat");
}

TEST_F(SessionTest, ResetForgetsEverything) {
    session.start(Exercise::IrregularForms);
    session.check({"goed", "goed"});
    EXPECT_TRUE(session.reset().isEmpty());
    EXPECT_EQ(session.mistakesToday(), 0);
    WorkbookSession again(dir.filePath("progress.json"), [this] { return today; });
    again.open();
    // The file on disk was emptied too, not only the memory.
    EXPECT_TRUE(again.progress().items.isEmpty());
}

TEST(SessionSaving, AnUnwritableFileIsReportedOnceAndTheExerciseGoesOn) {
    // A folder cannot be made under a regular file, not even by root.
    WorkbookSession session("/dev/null/brevanta/progress.json", [] { return QDate(2026, 12, 16); });
    session.open();
    session.setItems(Exercise::IrregularForms, IrregularFormItems(kVerbs));
    session.start(Exercise::IrregularForms);
    // The first failed save carries a message. The second check reports none, although the file
    // still cannot be written.
    EXPECT_FALSE(session.check({"went", "gone"}).saveError.isEmpty());
    session.next();
    EXPECT_TRUE(session.check({"learnt", "learnt"}).saveError.isEmpty());
    session.next();
    EXPECT_TRUE(session.hasCurrent());
    // Both checked items are counted even though nothing reached the disk.
    EXPECT_EQ(session.progress().items.size(), 2); // kept in memory all the same
}

} // namespace
