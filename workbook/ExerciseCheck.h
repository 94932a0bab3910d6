// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Checking a chapter exercise as a teacher would: letter case, spaces, the
// kind of apostrophe, commas and the sentence's final punctuation do not
// matter; a contraction equals its full form unless the item asks for one of
// them; several gaps are checked one by one; an answer one letter away from
// a right one is a typo, shown but not counted as known — unless the letter
// is one a spelling rule decides (a doubled consonant, an ending's -s, -d,
// -e, -n, -r): then the answer is simply wrong.

#include "ChapterExercises.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Contractions and their full forms: "don't" -> {"do not"}, "he's" ->
// {"he is", "he has"}; keys and values lower case.
using ContractionTable = QHash<QString, QStringList>;

// "contraction<TAB>full form | full form" lines; # comments; bad lines are
// left out.
ContractionTable ParseContractions(const QString& text);
// The table built into the program (workbook/data/contractions.txt).
const ContractionTable& BuiltInContractions();

enum class GapVerdict { Right, Typo, Wrong, Empty };

struct GapCheck {
    GapVerdict verdict = GapVerdict::Empty;
    QString right; // the accepted answer nearest to what was typed (the shown one when none is near)
};

struct ItemCheck {
    QList<GapCheck> gaps; // one per answer line of the item
    bool allRight() const;
    bool anyTypo() const;
};

// The answer as compared: lower case, blanks folded, ’ as ', commas and the
// final . ? ! left out.
QString ComparableAnswer(const QString& text);

// Checks what was typed into each gap (missing ones count as empty).
ItemCheck CheckChapterItem(const ChapterItem& item, const QStringList& typed,
                           const ContractionTable& contractions = BuiltInContractions());
