// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The reverse look-up of English verb forms for the search: "went" -> "go",
// "travelled" -> "travel", "understood" -> "understand". The same
// recognition as the conjugation page's (RecogniseForm, the verb library's
// FindBaseVerb); without the library, the irregular verbs list alone. No
// widgets.

#include "FormRecognition.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// What the look-up asks of the verb library; the program passes the
// library's recognition, tests a stand-in.
struct VerbOracle {
    // The base verb of an inflected form and the kinds of form.
    std::function<RecognisedForm(const QString& word)> recognise;
    // The verb class: 0 regular, 1 irregular, 2 derived from an irregular verb.
    std::function<int(const QString& verb)> classify;
};

// The oracle through the verb library (the library must be bound).
VerbOracle LibraryVerbOracle();

// Infinitives of which word (any case) is a form, the infinitive itself
// included when it is irregular (of the list, or derived from one of it:
// "forecast"). A form that is also a verb
// of its own ("found") gives both, itself first, as the conjugation page
// conjugates it. irregularRows are the rows of the irregular verbs table
// (infinitive, past, past participle, present participle, meaning); without
// an oracle a word is looked up in their forms (a cell may hold
// alternatives: "was/were", "burnt, burned"). Empty when the word is no verb
// form that the list or the library knows, or cannot be a verb at all.
QStringList BaseVerbsOf(const QString& word, const QVector<QStringList>& irregularRows,
                        const VerbOracle& oracle);
