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

// One run of the marked answer: typed text that agrees with the right form,
// typed text that is wrong (a wrong letter, an extra letter or word), or text
// of the right form that the answer left out, at the place it belongs.
struct MarkedPiece {
    enum Kind { Same, Wrong, Missing };
    Kind kind = Same;
    QString text;
    bool operator==(const MarkedPiece&) const = default;
};

struct AnswerVerdict {
    bool right = false;
    QString closest;         // the accepted form nearest to the answer
    QList<bool> wrongLetters; // one flag per character of the typed answer (blanks folded)
    int missingLetters = 0;   // letters of `closest` the answer left out
    // The typed answer (blanks folded) against `closest`, word by word: a
    // word left out is a Missing piece of its own, a word mistyped is marked
    // letter by letter.
    QList<MarkedPiece> marks;
};

// The verdict on one blank, with the letters of the answer that differ from
// the nearest accepted form (for marking them in red). `alsoAccepted` are
// right too but never offered as the nearest form when `accepted` has one as
// near (the forms with a pronoun, contractions).
AnswerVerdict CheckAnswer(const QString& answer, const QStringList& accepted,
                          const QStringList& alsoAccepted = {});
