// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "WorkbookProgress.h"

#include <gtest/gtest.h>

namespace {

// Tests the Leitner schedule: AfterAnswer moves an item between boxes 1 to 5 and sets its due
// date, PlanSession orders a session from the progress map, TodaysMistakes picks the items missed
// today, and Summarize counts boxes, due items, the daily streak and the most missed items. Every
// date is measured from the fixed kToday, so due dates and streaks are checked as day counts from
// it rather than from the clock.
const QDate kToday(2026, 12, 16);

// One row of the table: an item in `box` answered right or wrong should end up in expectedBox and
// fall due expectedDays after today.
struct BoxMove {
    int box;
    bool right;
    int expectedBox;
    int expectedDays;
};

TEST(LeitnerSchedule, BoxMovesAndDueDates) {
    // A right answer doubles the days with each box (2, 4, 8, 16); for example, box 3 answered
    // right lands in box 4, due in 8 days. A wrong answer sends any box back to 1, due tomorrow.
    const BoxMove cases[] = {
        {1, true, 2, 2},  {2, true, 3, 4},  {3, true, 4, 8}, {4, true, 5, 16},
        {5, true, 5, 16}, // the last box keeps its item
        {1, false, 1, 1}, {3, false, 1, 1}, {5, false, 1, 1},
        {0, true, 2, 2},  {9, false, 1, 1}, // out of range boxes read as the nearest one
    };
    for (const BoxMove& c : cases) {
        ItemProgress item;
        item.box = c.box;
        item.due = kToday;
        // Each row starts from a fresh ItemProgress, so no counts from an earlier row carry over.
        const ItemProgress after = AfterAnswer(item, c.right, kToday);
        EXPECT_EQ(after.box, c.expectedBox) << "box " << c.box << (c.right ? " right" : " wrong");
        EXPECT_EQ(kToday.daysTo(after.due), c.expectedDays) << "box " << c.box;
    }
}

// A miss on day 0 gives box 1, due on day 1. The right answer on day 1 gives box 2, due on day
// 1+2=3, so the item is not due on day 2. lastMissed keeps day 0 after the right answer.
TEST(LeitnerSchedule, NewItemCountsAndMisses) {
    ItemProgress item;
    EXPECT_TRUE(item.isNew());
    item = AfterAnswer(item, false, kToday);
    item = AfterAnswer(item, true, kToday.addDays(1));
    EXPECT_EQ(item.answered, 2);
    EXPECT_EQ(item.missed, 1);
    EXPECT_EQ(item.lastMissed, kToday);
    EXPECT_EQ(item.box, 2);
    EXPECT_FALSE(item.isDue(kToday.addDays(2)));
    EXPECT_TRUE(item.isDue(kToday.addDays(3)));
}

// Builds progress directly, without AfterAnswer: each item is answered once and sits in the given
// box, due the given number of days from today (a negative number means overdue).
WorkbookProgress Answered(std::initializer_list<std::tuple<QString, int, int>> items) {
    WorkbookProgress p;
    for (const auto& [id, box, dueInDays] : items) {
        ItemProgress item;
        item.box = box;
        item.due = kToday.addDays(dueInDays);
        item.answered = 1;
        p.items.insert(id, item);
    }
    return p;
}

TEST(SessionPlan, DueFirstByDateThenBoxThenNewInOrder) {
    const QStringList ids = {"a", "b", "c", "d", "e", "f", "g"};
    // a due in 3 days (not due), b overdue by 2 days in box 3, c due today in
    // box 2, d due today in box 1; e, f, g new.
    const WorkbookProgress p = Answered({{"a", 2, 3}, {"b", 3, -2}, {"c", 2, 0}, {"d", 1, 0}});
    // Due items are ordered first by date, so b (two days overdue) comes before c and d. On the
    // same date the lower box comes first, so d (box 1) comes before c (box 2). a is not due and
    // is left out. New items follow in list order, and a size cuts the plan from the front.
    EXPECT_EQ(PlanSession(ids, p, kToday), (QStringList{"b", "d", "c", "e", "f", "g"}));
    EXPECT_EQ(PlanSession(ids, p, kToday, 2), (QStringList{"b", "d"}));
    EXPECT_EQ(PlanSession(ids, p, kToday, 4), (QStringList{"b", "d", "c", "e"}));
}

TEST(SessionPlan, DefaultSizeIsTwentyAndUnknownIdsAreIgnored) {
    QStringList ids;
    for (int i = 0; i < 50; ++i) ids << QString::number(i);
    WorkbookProgress p = Answered({{"removed-item", 1, -5}});
    // With no size given, the plan stops at 20 of the 50 new ids. The overdue item whose id is not
    // in the list is never offered.
    EXPECT_EQ(PlanSession(ids, p, kToday).size(), 20);
    EXPECT_FALSE(PlanSession(ids, p, kToday).contains("removed-item"));
}

TEST(SessionPlan, TodaysMistakesComeBackInListOrder) {
    WorkbookProgress p;
    p.recordAnswer("c", false, kToday);
    p.recordAnswer("a", false, kToday.addDays(-1)); // yesterday's mistake
    p.recordAnswer("b", true, kToday);
    p.recordAnswer("d", false, kToday);
    // Only misses dated today count, and they come in the order of the given list, not the order
    // of recording. a was missed yesterday and b was answered right.
    EXPECT_EQ(TodaysMistakes({"a", "b", "c", "d"}, p, kToday), (QStringList{"c", "d"}));
}

TEST(ProgressSummaryTest, BoxesDueStreakAndMostMissed) {
    WorkbookProgress p;
    const QStringList ids = {"a", "b", "c", "d"};
    // Four misses on four days in a row up to today give the streak of 4, and each miss leaves a
    // in box 1.
    for (int day = -3; day <= 0; ++day) p.recordAnswer("a", false, kToday.addDays(day)); // 4 misses
    // b, answered right six days ago, goes to box 2 due two days later, so it is overdue today.
    p.recordAnswer("b", true, kToday.addDays(-6));                                        // box 2, due
    p.recordAnswer("c", false, kToday);
    p.recordAnswer("c", false, kToday);
    ProgressSummary s = Summarize(ids, p, kToday);
    EXPECT_EQ(s.perBox[0], 2); // a, c
    EXPECT_EQ(s.perBox[1], 1); // b
    EXPECT_EQ(s.dueToday, 1);  // b (a and c are due tomorrow)
    EXPECT_EQ(s.daysInARow, 4);
    // a with 4 misses comes before c with 2. b and d, with no misses, are not listed.
    EXPECT_EQ(s.mostMissed, (QStringList{"a", "c"}));

    // Not practised yet today: the run up to yesterday still counts; a gap ends it.
    EXPECT_EQ(Summarize(ids, p, kToday.addDays(1)).daysInARow, 4);
    EXPECT_EQ(Summarize(ids, p, kToday.addDays(2)).daysInARow, 0);
}

TEST(ProgressSummaryTest, AtMostTenMostMissed) {
    WorkbookProgress p;
    QStringList ids;
    for (int i = 0; i < 15; ++i) {
        ids << QString::number(i);
        // Item i is missed i+1 times, so "14" has the most misses and the ten kept run from "14"
        // down to "5".
        for (int k = 0; k <= i; ++k) p.recordAnswer(ids.last(), false, kToday);
    }
    const ProgressSummary s = Summarize(ids, p, kToday);
    ASSERT_EQ(s.mostMissed.size(), 10);
    EXPECT_EQ(s.mostMissed.first(), "14");
    EXPECT_EQ(s.mostMissed.last(), "5");
}

} // namespace
