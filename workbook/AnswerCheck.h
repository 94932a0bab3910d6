// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Checking what the learner typed against the accepted forms: blanks trimmed
// and folded, case ignored, typographic apostrophes equal to plain ones.

#include <QList>
#include <QString>
#include <QStringList>

// The text as compared: trimmed, inner blanks folded to one, lower case,
// ’ ‘ ʼ ´ ` as '.
QString NormalizeAnswer(const QString& text);

// True when the answer is one accepted form, or several accepted forms joined
// by "/" or "," (learnt/learned, was, were). An empty answer is never right.
bool AnswerMatches(const QString& answer, const QStringList& accepted);

struct AnswerVerdict {
    bool right = false;
    QString closest;         // the accepted form nearest to the answer
    QList<bool> wrongLetters; // one flag per character of the typed answer
    int missingLetters = 0;   // letters of `closest` the answer left out
};

// The verdict on one blank, with the letters of the answer that differ from
// the nearest accepted form (for marking them in red).
AnswerVerdict CheckAnswer(const QString& answer, const QStringList& accepted);
