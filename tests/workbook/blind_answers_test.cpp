// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The answers that reviewers gave to every exercise without seeing its
// answers (tests/workbook/data/blind_answers.txt): each right one must be
// accepted, and each one the file marks as wrong must not be. So an edit of
// an item or of the checking that would turn away a learner's right answer,
// or let a wrong one pass, fails here.

#include "ChapterExercises.h"
#include "ExerciseCheck.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>

namespace {

TEST(BlindAnswers, RightAnswersAreAcceptedAndWrongOnesAreNot) {
    QHash<QString, ChapterItem> items;
    for (const ChapterFile& file : BuiltInChapterExercises())
        for (const ChapterItem& item : file.parsed.exercises.items) items.insert(file.name + QLatin1Char(':') + item.id, item);

    QFile file(QStringLiteral(BLIND_ANSWERS));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << BLIND_ANSWERS;
    int answered = 0, accepted = 0, markedWrong = 0;
    int lineNumber = 0;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        ASSERT_GE(fields.size(), 3) << "line " << lineNumber;
        const QString key = fields[0] + QLatin1Char(':') + fields[1];
        const auto item = items.constFind(key);
        if (item == items.constEnd()) {
            ADD_FAILURE() << "line " << lineNumber << ": no item " << key.toStdString();
            continue;
        }
        const bool wrong = fields.size() > 3 && fields[3].startsWith(QLatin1String("wrong:"));
        const bool right = CheckChapterItem(*item, fields[2].split(QStringLiteral(" || "))).allRight();
        ++answered;
        accepted += right ? 1 : 0;
        markedWrong += wrong ? 1 : 0;
        if (wrong) EXPECT_FALSE(right) << key.toStdString() << ": " << fields[2].toStdString() << " is marked wrong";
        else EXPECT_TRUE(right) << key.toStdString() << ": " << fields[2].toStdString() << " is right but refused";
    }
    EXPECT_EQ(answered, items.size()) << "every item has a blind answer";
    std::printf("blind answers accepted: %d of %d (%.1f %%); %d are the reviewers' own mistakes\n", accepted, answered,
                answered ? 100.0 * accepted / answered : 0.0, markedWrong);
}

} // namespace
