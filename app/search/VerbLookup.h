#pragma once
// The reverse look-up of English verb forms: "went" -> "go", "understood" ->
// "understand", "walked" -> "walk". Irregular forms come from the irregular
// verbs list; a regular -ed, -ing or -s form is confirmed by asking the verb
// library to make that form from each candidate stem. No widgets.

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// What the look-up asks of the verb library; the program passes the library's
// wrappers, tests a stand-in.
struct VerbOracle {
    // 0 regular, 1 irregular, 2 irregular derived (prefix and stem set).
    std::function<int(const QString& verb, QString& prefix, QString& stem)> classify;
    std::function<QString(const QString& verb)> regularPast;
    std::function<QString(const QString& verb)> regularPastParticiple;
    std::function<QString(const QString& verb)> regularPresentParticiple;
    std::function<QString(const QString& verb)> irregularPresentParticiple;
    // The second present form ("goes", "walks").
    std::function<QString(const QString& verb)> thirdPerson;
};

// The oracle through the verb library's wrappers (the library must be bound).
VerbOracle LibraryVerbOracle();

// Infinitives of which word (one English word, any case) is a form, the
// infinitive itself included, without duplicates and in the order found:
// irregular list first, then verbs derived from an irregular one by a prefix,
// then at most one regular verb, the likeliest of the stems the library
// confirms. irregularRows are the rows of the irregular verbs table
// (infinitive, past, past participle, present participle, meaning); a cell
// may hold alternatives ("was/were", "burnt, burned"). Empty when the word is
// no verb form that the list or the library knows.
QStringList BaseVerbsOf(const QString& word, const QVector<QStringList>& irregularRows,
                        const VerbOracle& oracle);
