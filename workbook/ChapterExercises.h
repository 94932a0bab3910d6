// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The exercises of a grammar chapter, read from its data file
// (workbook/data/exercises/README.md describes the format).

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

enum class ExerciseKind {
    Gap,       // fill the gap(s)
    Choice,    // choose one of the options
    Correct,   // correct the mistake: the whole sentence is the answer
    Translate, // a Czech sentence into English
    Order,     // put the words in order
};

// Where a rule is explained: a page code and, when given, a position code.
struct RulePlace {
    QString page;
    std::optional<int> position;
    friend bool operator==(const RulePlace&, const RulePlace&) = default;
};

struct ChapterItem {
    QString id; // unique in its chapter
    ExerciseKind kind = ExerciseKind::Gap;
    QString text;
    QStringList options;        // Choice only
    QList<QStringList> answers; // per gap (one for every kind but Gap), the shown one first
    QString why;                // Czech explanation
    RulePlace place;            // the item's own or the chapter's
    bool contractions = true;   // contraction and full form count as the same
};

struct ChapterExercises {
    QString chapter;
    RulePlace place;
    QList<ChapterItem> items;
};

struct ExerciseFileError {
    int line = 0;    // 1-based; 0 for the file as a whole
    QString message; // Czech
};

struct ParsedExercises {
    ChapterExercises exercises;
    QList<ExerciseFileError> errors; // empty when the file is sound
};

// Reads one chapter's file. An item with a fault (no answer, no explanation,
// a gap count that differs from its answer lines, an id used before, options
// on a kind that has none) is left out and named in the errors; so is a line
// that is no keyword.
ParsedExercises ParseChapterExercises(const QString& text);

// The number of gaps ("___") in an item's text.
int GapCount(const QString& text);

struct ChapterFile {
    QString name; // the file's name without ".txt" ("articles")
    ParsedExercises parsed;
};

// Every chapter's file built into the program (workbook/data/exercises), by name.
QList<ChapterFile> BuiltInChapterExercises();
