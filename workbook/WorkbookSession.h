// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// One learner's workbook while the program runs: the exercises' items, the
// progress kept in its file, and the session under way. Every answer is
// recorded and saved at once, so a crash loses at most the answer being typed.

#include "AnswerCheck.h"
#include "ExerciseCheck.h"
#include "ProgressFile.h"
#include "WorkbookItems.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

using TodaySource = std::function<QDate()>;

struct CheckedAnswer {
    QList<AnswerVerdict> blanks; // one per blank, in order
    QList<Blank> against;        // the blanks checked against: the item's or another verb's
    bool right = false;          // every blank right
    QString note;                // Czech: which verb was meant and why, when another one was given
    QString saveError;           // set the first time saving fails, then not again
    // A chapter's item: each gap's verdict (right, typo, wrong, empty) and
    // the accepted answer nearest to what was typed; `blanks` mark the
    // letters against that answer.
    QList<GapCheck> gaps;
    bool typo = false; // not right, but every gap not right is only a typo: the rule is known, the item comes back
    QString why;       // Czech: the item's explanation, when not right
    RulePlace rule;    // where the item's rule is explained, when not right (page empty otherwise)
};

class WorkbookSession {
public:
    // `progressPath` is the progress file; `today` the clock (tests pass a fake one).
    WorkbookSession(QString progressPath, TodaySource today);

    // Loads the progress file (see LoadProgress). The notice, if any, is for
    // the learner.
    QString open();

    void setItems(Exercise exercise, QList<WorkbookItem> items);
    QList<WorkbookItem> items(Exercise exercise) const { return m_items.value(exercise); }

    // Starts a session: today's mistakes not put right yet, the due items,
    // then new ones (at most `size`).
    // `only`, when not empty, keeps to those verbs (a pattern group).
    void start(Exercise exercise, const QStringList& only = {}, int size = kDefaultSessionSize);
    // Starts a session of one grammar chapter's items (Exercise::Chapter),
    // chosen as `start` chooses: `chapter` is its file name ("articles").
    void startChapter(const QString& chapter, int size = kDefaultSessionSize);
    // Starts a session of today's mistakes in every exercise that have not
    // been answered right since.
    void startMistakes();

    bool hasCurrent() const { return m_position < m_plan.size(); }
    const WorkbookItem& current() const { return m_plan[m_position]; }
    int position() const { return int(m_position); }
    int sessionSize() const { return int(m_plan.size()); }
    int rightInSession() const { return m_right; }

    // Checks the answers to the current item and records the result.
    CheckedAnswer check(const QStringList& answers);
    // Goes on to the next item.
    void next();

    ProgressSummary summary(Exercise exercise) const;
    // Today's mistakes not answered right since, in every exercise or in one.
    int mistakesToday() const;
    QStringList mistakesToRepeat(Exercise exercise) const;
    // What a session of the exercise takes before new items: the items due
    // and today's mistakes not put right yet.
    int toRepeatToday(Exercise exercise) const;
    // The item of this id in any exercise, or nullptr.
    const WorkbookItem* item(const QString& id) const;
    const WorkbookProgress& progress() const { return m_progress; }
    QDate today() const { return m_today(); }
    // Forgets every answer; the file is saved empty.
    QString reset();

private:
    QStringList idsOf(Exercise exercise) const;
    void startAmong(Exercise exercise, const std::function<bool(const WorkbookItem&)>& keep, int size);
    CheckedAnswer checkChapterItem(const WorkbookItem& item, const QStringList& answers) const;
    QString save(ProgressSave mode = ProgressSave::Merge);

    QString m_path;
    TodaySource m_today;
    WorkbookProgress m_progress;
    QHash<Exercise, QList<WorkbookItem>> m_items;
    QList<WorkbookItem> m_plan;
    qsizetype m_position = 0;
    int m_right = 0;
    bool m_saveErrorShown = false;
};
