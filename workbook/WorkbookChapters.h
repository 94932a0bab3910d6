// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The grammar chapters' exercises as workbook items, and what the overview
// and the grammar pages need to know of them: each chapter's share learnt,
// and the chapters that belong to a page.

#include "ChapterExercises.h"
#include "WorkbookItems.h"
#include "WorkbookProgress.h"

#include <QList>
#include <QString>
#include <QStringList>

// The id an item's progress is kept under: "kapitola:<file name>:<item id>".
// File names and item ids are never reused, so the progress stays with the item.
QString ChapterItemId(const QString& chapter, const QString& itemId);

// Every item of every chapter file, in file order (Exercise::Chapter).
// Sound items only; a file's faults are the data tests' business.
QList<WorkbookItem> ChapterWorkbookItems(const QList<ChapterFile>& files);

// The English sentence as it is right: the gaps of a gap or choice item
// filled with the shown answers (the base word in brackets dropped); the
// shown answer of the other kinds.
QString RightSentence(const ChapterItem& item);

struct ChapterOverview {
    QString chapter;  // the file name ("articles"): WorkbookSession::startChapter takes it
    QString title;    // Czech, as the file's `chapter` line gives it ("Členy")
    RulePlace place;  // where the chapter's rules are
    int items = 0;
    int learnt = 0;   // items in the last Leitner box
    int answered = 0; // items answered at least once
    int toRepeat = 0; // items due on the day asked, and that day's mistakes not put right yet

    // 0..100, rounded down (so 100 means every item learnt).
    int learntPercent() const { return items > 0 ? int(qint64(learnt) * 100 / items) : 0; }
};

// One entry per chapter file, in file order; `today` counts what is to
// repeat (as WorkbookSession::toRepeatToday counts for an exercise).
QList<ChapterOverview> ChapterOverviews(const QList<ChapterFile>& files, const WorkbookProgress& progress,
                                        QDate today);

// The chapters (file names, in file order) whose `place` line names this
// page: the exercises a grammar page offers for itself.
QStringList ChaptersOfPage(const QList<ChapterFile>& files, const QString& pageCode);
