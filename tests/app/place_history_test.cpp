// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The history model alone: visits, Back and Forward, scroll positions kept,
// forward entries dropped by a new visit, the cap of 100 entries.
#include "core/PlaceHistory.h"

#include <gtest/gtest.h>

namespace {

VisitedPlace at(const char* page, int v = 0) {
    return {QString::fromLatin1(page), 0, v};
}

TEST(PlaceHistory, BackAndForwardWalkTheVisitsWithTheirScrollPositions) {
    PlaceHistory history;
    EXPECT_FALSE(history.back());
    history.visit(at("10"));
    history.updateCurrent(at("10", 300)); // the reader scrolled before leaving
    history.visit(at("53"));
    history.visit(at("53")); // the same place again is no new entry
    history.visit(at("53", 120));
    EXPECT_EQ(history.size(), 3);
    EXPECT_FALSE(history.canGoForward());

    EXPECT_EQ(history.back(), at("53"));
    EXPECT_EQ(history.back(), at("10", 300));
    EXPECT_FALSE(history.canGoBack());
    EXPECT_FALSE(history.back());
    EXPECT_EQ(history.forward(), at("53"));
    // A visit from the middle drops what was ahead.
    history.visit(at("0"));
    EXPECT_FALSE(history.canGoForward());
    EXPECT_EQ(history.size(), 3);
    EXPECT_EQ(history.back(), at("53"));
    // Updating with another page is not a scroll of the current one.
    history.updateCurrent(at("90", 5));
    EXPECT_EQ(*history.current(), at("53"));
}

TEST(PlaceHistory, KeepsTheLastHundredEntries) {
    PlaceHistory history;
    for (int i = 0; i < 130; ++i)
        history.visit(at("10", i));
    EXPECT_EQ(history.size(), PlaceHistory::kMaxEntries);
    int steps = 0;
    std::optional<VisitedPlace> oldest;
    while (auto previous = history.back()) {
        oldest = previous;
        ++steps;
    }
    EXPECT_EQ(steps, 99);
    EXPECT_EQ(oldest, at("10", 30));
}

} // namespace
