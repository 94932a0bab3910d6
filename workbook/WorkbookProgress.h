// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// A learner's progress: each answered item's box and due date, and the days
// practised. Choosing a session's items and the figures of the progress view.

#include "LeitnerSchedule.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

inline constexpr int kDefaultSessionSize = 20;

struct WorkbookProgress {
    QHash<QString, ItemProgress> items; // by item id; an item never answered is absent
    QList<QDate> practiceDays;           // ascending, each day once

    // Records one answer given on `today`. A typo is a wrong answer (the
    // item falls back like any miss) counted among the typos as well.
    void recordAnswer(const QString& itemId, bool right, QDate today, bool typo = false);
};

// Two records of one learner's progress (two windows on one file): of each
// item the record with more answers (the later one), ours when equal; the
// practice days of both. Counts are never added, so nothing counts twice.
WorkbookProgress MergeProgress(const WorkbookProgress& ours, const WorkbookProgress& theirs);

// The items due (earliest due date first, then the lower box), then new ones
// in the given order, at most `size` in all. `itemIds` is the exercise's
// item list in learning order; answered ids not in it are ignored.
QStringList PlanSession(const QStringList& itemIds, const WorkbookProgress& progress, QDate today,
                        int size = kDefaultSessionSize);

// The items of the list answered wrongly today, in list order.
QStringList TodaysMistakes(const QStringList& itemIds, const WorkbookProgress& progress, QDate today);

struct ProgressSummary {
    std::array<int, kLastBox> perBox{}; // answered items in box 1..5
    int dueToday = 0;
    int daysInARow = 0;                  // ending today, or yesterday if not practised yet today
    QStringList mostMissed;              // at most ten, most missed first
};

ProgressSummary Summarize(const QStringList& itemIds, const WorkbookProgress& progress, QDate today);
