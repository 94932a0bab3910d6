// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "VerbLookup.h"

#include "TolvexWrappers.h"
#include "VerbInput.h"

#include <QRegularExpression>

namespace {

QStringList formsOfCell(const QString& cell) {
    // Slashes, commas, semicolons and whitespace all separate alternatives, so "burnt, burned"
    // gives burnt and burned; static, so the pattern is compiled only once.
    static const QRegularExpression separators(QStringLiteral("[/,;\\s]+"));
    return cell.toLower().split(separators, Qt::SkipEmptyParts);
}

QString infinitiveOf(const QStringList& row) {
    // The first cell is the infinitive; an empty row gives an empty string, which the trimmed word
    // of two or more characters from BaseVerbsOf never equals.
    return row.isEmpty() ? QString() : row.first().trimmed().toLower();
}

bool isIrregularInfinitive(const QString& word, const QVector<QStringList>& rows) {
    for (const QStringList& row : rows)
        if (infinitiveOf(row) == word)
            return true;
    return false;
}

// Without the library: the irregular list's forms (present participles included).
QStringList fromTheList(const QString& word, const QVector<QStringList>& rows) {
    // Only columns 0 to 3 are searched, so the meaning column never matches; each infinitive is
    // added once, in table order.
    QStringList verbs;
    for (const QStringList& row : rows)
        for (int column = 0; column < 4 && column < row.size(); ++column)
            if (formsOfCell(row.at(column)).contains(word) && !verbs.contains(infinitiveOf(row)))
                verbs.append(infinitiveOf(row));
    return verbs;
}

} // namespace

VerbOracle LibraryVerbOracle() {
    VerbOracle oracle;
    oracle.recognise = [](const QString& word) { return RecogniseForm(word.toStdString()); };
    oracle.classify = [](const QString& verb) {
        return Tolvex::ClassifyVerb(verb.toStdString()).verbClass;
    };
    return oracle;
}

QStringList BaseVerbsOf(const QString& input, const QVector<QStringList>& irregularRows,
                        const VerbOracle& oracle) {
    const QString word = input.trimmed().toLower();
    // One-letter words and any word that VerbInput::refusal answers with a non-empty text give no
    // verbs, before any oracle is asked.
    if (word.size() < 2 || !VerbInput::refusal(word.toStdString()).empty())
        return {};
    if (!oracle.recognise)
        return fromTheList(word, irregularRows);

    const RecognisedForm form = oracle.recognise(word);
    const QString base = QString::fromStdString(form.base);
    // An ambiguous form such as "found" gives the word itself first, then its base.
    if (form.ambiguous())
        return {word, base};
    if (form.recognised())
        return {base};
    // An unrecognised word is its own base only if it is an infinitive of the list or the
    // library's class is above 0 (irregular or derived).
    const bool irregular = isIrregularInfinitive(word, irregularRows) ||
                           (oracle.classify && oracle.classify(word) > 0);
    return irregular ? QStringList{word} : QStringList{};
}
