// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "WorkbookProgress.h"

#include <QSet>

#include <algorithm>

// The item is created empty on its first answer; `missedBefore` is read before AfterAnswer
// replaces it, so a typo is counted only for an answer that AfterAnswer counted as a miss.
void WorkbookProgress::recordAnswer(const QString& itemId, bool right, QDate today, bool typo) {
    ItemProgress& item = items[itemId];
    const int missedBefore = item.missed;
    item = AfterAnswer(item, right, today);
    if (typo && !right && item.missed > missedBefore) ++item.typos; // stops with `missed`
    // In the usual case today is later than the last practice day and appending keeps the list
    // ascending; a day already present is not added again.
    if (practiceDays.isEmpty() || practiceDays.last() < today) {
        practiceDays << today;
    } else if (!practiceDays.contains(today)) { // the clock went back: keep the list ordered
        practiceDays << today;
        std::sort(practiceDays.begin(), practiceDays.end());
    }
}

// Entries that are new in `theirs` are skipped. Otherwise theirs replaces ours only when ours is
// new or theirs has strictly more answers: ours with 3 answers and theirs with 5 gives theirs, and
// 4 and 4 keeps ours.
WorkbookProgress MergeProgress(const WorkbookProgress& ours, const WorkbookProgress& theirs) {
    WorkbookProgress merged = ours;
    for (auto it = theirs.items.cbegin(); it != theirs.items.cend(); ++it) {
        if (it->isNew()) continue;
        const auto mine = merged.items.find(it.key());
        if (mine == merged.items.end()) merged.items.insert(it.key(), *it);
        else if (mine->isNew() || it->answered > mine->answered) *mine = *it;
    }
    // The union of both day lists, each day once; the sort restores ascending order.
    for (const QDate& day : theirs.practiceDays)
        if (!merged.practiceDays.contains(day)) merged.practiceDays << day;
    std::sort(merged.practiceDays.begin(), merged.practiceDays.end());
    return merged;
}

// Ids never answered, or still new, count as fresh; due ids are sorted stably, so ties keep the
// order of `itemIds`.
QStringList PlanSession(const QStringList& itemIds, const WorkbookProgress& progress, QDate today, int size) {
    QStringList due, fresh;
    for (const QString& id : itemIds) {
        const auto it = progress.items.constFind(id);
        if (it == progress.items.cend() || it->isNew()) fresh << id;
        else if (it->isDue(today)) due << id;
    }
    std::stable_sort(due.begin(), due.end(), [&](const QString& a, const QString& b) {
        const ItemProgress& x = progress.items[a];
        const ItemProgress& y = progress.items[b];
        return x.due != y.due ? x.due < y.due : x.box < y.box;
    });
    // Due items fill the plan first. With size 20 and 25 due, 20 due and no fresh are taken; with
    // 5 due, the 15 first fresh ones follow.
    QStringList plan = due.mid(0, size);
    plan << fresh.mid(0, size - int(plan.size()));
    return plan;
}

// Only ids of `itemIds` are checked, so mistakes in other exercises do not appear.
QStringList TodaysMistakes(const QStringList& itemIds, const WorkbookProgress& progress, QDate today) {
    QStringList out;
    for (const QString& id : itemIds) {
        const auto it = progress.items.constFind(id);
        if (it != progress.items.cend() && it->lastMissed == today) out << id;
    }
    return out;
}

ProgressSummary Summarize(const QStringList& itemIds, const WorkbookProgress& progress, QDate today) {
    ProgressSummary s;
    QList<QPair<int, QString>> missed;
    for (const QString& id : itemIds) {
        const auto it = progress.items.constFind(id);
        if (it == progress.items.cend() || it->isNew()) continue;
        // The box is clamped to kFirstBox..kLastBox before it becomes an index, so an out-of-range
        // box counts in the nearest end box.
        ++s.perBox[size_t(std::clamp(it->box, kFirstBox, kLastBox) - kFirstBox)];
        if (it->isDue(today)) ++s.dueToday;
        if (it->missed > 0) missed << qMakePair(it->missed, id);
    }
    // Stable sort by missed count, highest first; equal counts keep list order, and the first ten
    // are taken.
    std::stable_sort(missed.begin(), missed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int i = 0; i < std::min<int>(10, int(missed.size())); ++i) s.mostMissed << missed[i].second;

    const QSet<QDate> days(progress.practiceDays.begin(), progress.practiceDays.end());
    // With days {Mon, Tue} and today Wednesday not practised yet, counting starts at Tuesday and
    // goes back through Monday: two days in a row.
    QDate day = days.contains(today) ? today : today.addDays(-1);
    while (days.contains(day)) {
        ++s.daysInARow;
        day = day.addDays(-1);
    }
    return s;
}
