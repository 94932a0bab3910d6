// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The exercises of the workbook and their items. An item is one question with
// one or more blanks; its id is stable across runs, so progress stays with it.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

enum class Exercise {
    IrregularForms, // infinitive and meaning shown: past and past participle asked
    FromCzech,      // meaning shown: the three forms asked
    Tenses,         // tense, person and verb shown: the form asked
};

// One row of the irregular verbs table.
struct IrregularVerbRow {
    QString infinitive;
    QString past;           // alternatives joined by "/" (learnt/learned)
    QString pastParticiple; // likewise
    QString czech;
};

struct Blank {
    QString label;        // Czech label of the field, e.g. "Minulý čas"
    QStringList accepted; // every accepted answer
};

struct WorkbookItem {
    Exercise exercise = Exercise::IrregularForms;
    QString id;
    QString prompt;  // what the learner is shown
    QString verb;    // the infinitive the item is about (for links)
    int tenseCode = 0; // the verb library's tense code (Tenses only)
    QList<Blank> blanks;
};

// The Czech name of an exercise, as listed in the chapter list.
QString ExerciseTitle(Exercise exercise);

// The verbs most common first (kCommonIrregularVerbs), then the table's
// order, archaic and literary verbs last: the order in which new items are
// learnt.
QList<IrregularVerbRow> InLearningOrder(const QList<IrregularVerbRow>& verbs);

QList<WorkbookItem> IrregularFormItems(const QList<IrregularVerbRow>& verbs);
QList<WorkbookItem> FromCzechItems(const QList<IrregularVerbRow>& verbs);

// The conjugation field of a tense for a verb, as the conjugation page shows
// it ("have/has been working").
using TenseFieldSource = std::function<QString(const QString& verb, int tenseCode)>;

// Items for the practice verbs in every active tense and person, in a fixed
// mixed order. Items whose field is empty are left out.
QList<WorkbookItem> TenseItems(const TenseFieldSource& fieldOf);

// The answers accepted for one person (0..5: 1st, 2nd, 3rd singular, then
// plural) from a conjugation field: "have/has been working" -> "has been
// working" for the 3rd person singular; other alternatives stay alternatives.
QStringList AnswersForPerson(const QString& field, int tenseCode, int person);
