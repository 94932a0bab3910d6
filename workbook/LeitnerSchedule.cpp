// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "LeitnerSchedule.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {
// Index 0 is box 1.
constexpr std::array<int, kLastBox> kIntervalDays = {1, 2, 4, 8, 16};
} // namespace

int DaysUntilDue(int box) {
    return kIntervalDays[std::clamp(box, kFirstBox, kLastBox) - kFirstBox];
}

ItemProgress AfterAnswer(ItemProgress item, bool right, QDate today) {
    item.box = right ? std::min(std::clamp(item.box, kFirstBox, kLastBox) + 1, kLastBox) : kFirstBox;
    item.due = today.addDays(DaysUntilDue(item.box));
    // The counts stop at the largest int rather than wrap round.
    if (item.answered < std::numeric_limits<int>::max()) ++item.answered;
    if (!right) {
        if (item.missed < item.answered) ++item.missed;
        item.lastMissed = today;
    }
    return item;
}
