// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Spaced repetition by Leitner boxes: an item climbs one box per right answer
// and falls back to box 1 on a wrong one; a box's items come back after 1, 2,
// 4, 8 and 16 days. Dates are passed in, so tests run on a fake clock.

#include <QDate>

inline constexpr int kFirstBox = 1;
inline constexpr int kLastBox = 5;

// Days until an item in this box is due again.
int DaysUntilDue(int box);

struct ItemProgress {
    int box = kFirstBox;   // 1..5; an item never answered is in box 1
    QDate due;             // invalid: never answered (a new item)
    int answered = 0;      // how many times it was answered
    int missed = 0;        // how many of those were wrong
    QDate lastMissed;      // the last day it was answered wrongly
    int typos = 0;         // how many of the misses were typos only (never more than `missed`)

    bool isNew() const { return !due.isValid(); }
    bool isDue(QDate today) const { return !isNew() && due <= today; }
};

// The item after one answer given on `today`. The counts stop at the
// largest int.
ItemProgress AfterAnswer(ItemProgress item, bool right, QDate today);
