// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The exercises of the workbook and their items. An item is one question with
// one or more blanks; its id is stable across runs, so progress stays with it.

#include "ChapterExercises.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

enum class Exercise {
    IrregularForms, // infinitive and meaning shown: past and past participle asked
    FromCzech,      // meaning shown: the three forms asked
    Tenses,         // tense, person and verb shown: the form asked
    Chapter,        // a grammar chapter's exercises (WorkbookChapters.h)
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
    QStringList accepted; // the accepted answers, as the right answer is shown
    QStringList alsoAccepted = {}; // right as well, not shown ("to go", "he works", "I'll work")
};

// Another verb a learner may give for a Czech prompt ("dělat, udělat": do,
// and make too), and whether it counts.
struct OtherVerb {
    QString verb;
    QList<Blank> blanks; // its own forms, as the item's blanks
    bool accepted = false;
    QString why; // Czech: what tells the two verbs apart
};

// A line of the data file of overlapping Czech meanings.
struct PromptPair {
    QString verb;        // the verb asked
    QStringList others;  // verbs that share a meaning with it
    bool accepted = false;
    QString why;
};

// The lines of the data file's text; malformed lines are left out.
QList<PromptPair> ParsePromptPairs(const QString& text);
// The pairs built into the program (workbook/data/czech_prompt_pairs.txt).
const QList<PromptPair>& BuiltInPromptPairs();

struct WorkbookItem {
    Exercise exercise = Exercise::IrregularForms;
    QString id;
    QString prompt;  // what the learner is shown
    QString verb;    // the infinitive the item is about (for links)
    int tenseCode = 0; // the verb library's tense code (Tenses only)
    int person = 0;    // 0..5 (Tenses only)
    QList<Blank> blanks;
    QList<OtherVerb> otherVerbs; // FromCzech only
    QString chapter;                     // Chapter only: the chapter's file name ("articles")
    std::optional<ChapterItem> chapterItem; // Chapter only: the item as its file gives it
};

// The item as the overview names it in Czech, e.g. "buy – přítomný prostý,
// 3. osoba jednotného čísla".
QString ItemDescription(const WorkbookItem& item);

// The Czech name of an exercise, as listed in the chapter list.
QString ExerciseTitle(Exercise exercise);

// The verbs most common first (kCommonIrregularVerbs), then the table's
// order, archaic and literary verbs last: the order in which new items are
// learnt.
QList<IrregularVerbRow> InLearningOrder(const QList<IrregularVerbRow>& verbs);

QList<WorkbookItem> IrregularFormItems(const QList<IrregularVerbRow>& verbs);
// The Czech meaning shown, the three forms asked; "to go" counts as "go".
// Verbs that share a meaning get the other verbs of `pairs`.
QList<WorkbookItem> FromCzechItems(const QList<IrregularVerbRow>& verbs, const QList<PromptPair>& pairs);
QList<WorkbookItem> FromCzechItems(const QList<IrregularVerbRow>& verbs); // with BuiltInPromptPairs()

// The right forms of the blanks, "do – did – done".
QString JoinedForms(const QList<Blank>& blanks);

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

// The other ways of writing one answer for a person that the pages teach:
// with the person's pronoun ("he works", "she works", "it works"), "shall"
// for "will" in the 1st person ("I shall work", "shall work"), and the
// pronoun contracted with the first auxiliary ("I'll work", "he's been
// working", "they'd worked").
QStringList AnswerVariants(const QString& answer, int tenseCode, int person);
