// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "WorkbookChapters.h"

#include <QRegularExpression>

// The chapter "articles" with the item "a-teacher" gives "kapitola:articles:a-teacher".
QString ChapterItemId(const QString& chapter, const QString& itemId) {
    return QStringLiteral("kapitola:%1:%2").arg(chapter, itemId);
}

QList<WorkbookItem> ChapterWorkbookItems(const QList<ChapterFile>& files) {
    QList<WorkbookItem> out;
    for (const ChapterFile& file : files) {
        for (const ChapterItem& c : file.parsed.exercises.items) {
            WorkbookItem item;
            item.exercise = Exercise::Chapter;
            item.id = ChapterItemId(file.name, c.id);
            item.prompt = c.text;
            item.chapter = file.name;
            // A single answer gets the label "Odpověď". Several answers get numbered labels: "1.
            // mezera", "2. mezera" and so on.
            const bool oneAnswer = c.answers.size() == 1;
            for (qsizetype i = 0; i < c.answers.size(); ++i)
                item.blanks << Blank{oneAnswer ? QStringLiteral("Odpověď") : QStringLiteral("%1. mezera").arg(i + 1),
                                     c.answers[i].mid(0, 1), c.answers[i].mid(1)};
            item.chapterItem = c;
            out << item;
        }
    }
    return out;
}

QString RightSentence(const ChapterItem& item) {
    if (item.kind != ExerciseKind::Gap && item.kind != ExerciseKind::Choice)
        return item.answers.isEmpty() || item.answers[0].isEmpty() ? QString() : item.answers[0][0];
    // The pattern matches three underscores together with an optional bracketed base word, such as
    // "___ (go)", so the bracket is replaced along with the gap.
    static const QRegularExpression gap(QStringLiteral("___(?:\\s*\\([^)]*\\))?"));
    QString out;
    qsizetype from = 0, n = 0;
    for (auto it = gap.globalMatch(item.text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += item.text.mid(from, m.capturedStart() - from);
        // value() gives an empty list when there are more gaps than answer lists, and such a gap
        // is left empty.
        const QStringList answers = item.answers.value(n++);
        out += answers.isEmpty() ? QString() : answers.first();
        from = m.capturedEnd();
    }
    out += item.text.mid(from);
    // simplified() collapses the spaces left by empty gaps. For example, "She ___ (go) home." with
    // answers [["went"]] gives "She went home.".
    return out.simplified();
}

QList<ChapterOverview> ChapterOverviews(const QList<ChapterFile>& files, const WorkbookProgress& progress,
                                        QDate today) {
    QList<ChapterOverview> out;
    for (const ChapterFile& file : files) {
        const ChapterExercises& ex = file.parsed.exercises;
        ChapterOverview o{file.name, ex.chapter, ex.place, int(ex.items.size())};
        for (const ChapterItem& c : ex.items) {
            const auto it = progress.items.constFind(ChapterItemId(file.name, c.id));
            // Items without progress, or still new, count only in `items`. They add nothing to
            // answered, learnt or toRepeat.
            if (it == progress.items.cend() || it->isNew()) continue;
            ++o.answered;
            if (it->box >= kLastBox) ++o.learnt;
            // A mistake still in box 1 is not put right yet; it is due tomorrow.
            if (it->isDue(today) || (it->lastMissed == today && it->box == kFirstBox)) ++o.toRepeat;
        }
        out << o;
    }
    return out;
}

QStringList ChaptersOfPage(const QList<ChapterFile>& files, const QString& pageCode) {
    QStringList out;
    for (const ChapterFile& file : files)
        if (!pageCode.isEmpty() && file.parsed.exercises.place.page == pageCode) out << file.name;
    return out;
}
