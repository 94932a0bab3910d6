// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "WorkbookItems.h"

#include "WorkbookData.h"

#include <algorithm>
#include <random>

namespace {

QString Qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QStringList Alternatives(const QString& forms) {
    QStringList out;
    for (const QString& f : forms.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (!f.trimmed().isEmpty()) out << f.trimmed();
    return out;
}

Blank PastBlank(const IrregularVerbRow& v) {
    return {QStringLiteral("Minulý čas"), Alternatives(v.past)};
}
Blank ParticipleBlank(const IrregularVerbRow& v) {
    return {QStringLiteral("Příčestí minulé"), Alternatives(v.pastParticiple)};
}

// The person's word of a "/"-joined token, or every alternative.
QStringList TokenForPerson(const QString& token, bool presentSimpleVerb, int person) {
    for (const PersonForms& p : kPersonForms)
        if (token == Qs(p.field)) return {Qs(p.byPerson[size_t(person)])};
    const QStringList alternatives = token.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (presentSimpleVerb && alternatives.size() == 2) // work/works
        return {alternatives[person == 2 ? 1 : 0]};
    return alternatives;
}

} // namespace

QString ExerciseTitle(Exercise exercise) {
    switch (exercise) {
    case Exercise::IrregularForms: return QStringLiteral("Nepravidelná slovesa");
    case Exercise::FromCzech: return QStringLiteral("Z češtiny");
    case Exercise::Tenses: return QStringLiteral("Časy");
    }
    return {};
}

QList<IrregularVerbRow> InLearningOrder(const QList<IrregularVerbRow>& verbs) {
    const auto rank = [](const IrregularVerbRow& v) {
        for (size_t i = 0; i < kCommonIrregularVerbs.size(); ++i)
            if (v.infinitive == Qs(kCommonIrregularVerbs[i]))
                return int(i);
        // Old and literary verbs (slay, chide) are learnt last.
        const bool late = v.czech.contains(QStringLiteral("(zast.)")) ||
                          v.czech.contains(QStringLiteral("(kniž.)"));
        return late ? int(kCommonIrregularVerbs.size()) + 1 : int(kCommonIrregularVerbs.size());
    };
    QList<IrregularVerbRow> ordered = verbs;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const IrregularVerbRow& a, const IrregularVerbRow& b) { return rank(a) < rank(b); });
    return ordered;
}

QList<WorkbookItem> IrregularFormItems(const QList<IrregularVerbRow>& verbs) {
    QList<WorkbookItem> items;
    for (const IrregularVerbRow& v : InLearningOrder(verbs)) {
        WorkbookItem item;
        item.exercise = Exercise::IrregularForms;
        item.id = QStringLiteral("nepravidelna:") + v.infinitive;
        item.prompt = v.infinitive + QStringLiteral(" – ") + v.czech;
        item.verb = v.infinitive;
        item.blanks = {PastBlank(v), ParticipleBlank(v)};
        items << item;
    }
    return items;
}

QList<WorkbookItem> FromCzechItems(const QList<IrregularVerbRow>& verbs) {
    QList<WorkbookItem> items;
    for (const IrregularVerbRow& v : InLearningOrder(verbs)) {
        WorkbookItem item;
        item.exercise = Exercise::FromCzech;
        item.id = QStringLiteral("z-cestiny:") + v.infinitive;
        item.prompt = v.czech;
        item.verb = v.infinitive;
        item.blanks = {{QStringLiteral("Infinitiv"), {v.infinitive}}, PastBlank(v), ParticipleBlank(v)};
        items << item;
    }
    return items;
}

QStringList AnswersForPerson(const QString& field, int tenseCode, int person) {
    const QStringList tokens = field.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList answers = {QString()};
    for (int i = 0; i < tokens.size(); ++i) {
        const QStringList words = TokenForPerson(tokens[i], tenseCode == 130 && i == 0, person);
        QStringList next;
        for (const QString& start : answers)
            for (const QString& w : words) next << (start.isEmpty() ? w : start + QLatin1Char(' ') + w);
        answers = next;
    }
    answers.removeAll(QString());
    return answers;
}

QList<WorkbookItem> TenseItems(const TenseFieldSource& fieldOf) {
    QList<WorkbookItem> items;
    for (std::string_view verb : kPracticeVerbs) {
        const QString v = Qs(verb);
        for (const TenseName& tense : kDrilledTenses) {
            const QString field = fieldOf(v, tense.code);
            for (int person = 0; person < int(kPersonNames.size()); ++person) {
                const QStringList answers = AnswersForPerson(field, tense.code, person);
                if (answers.isEmpty()) continue;
                WorkbookItem item;
                item.exercise = Exercise::Tenses;
                item.id = QStringLiteral("casy:%1:%2:%3").arg(v).arg(tense.code).arg(person + 1);
                item.prompt = QStringLiteral("%1, %2, %3")
                                  .arg(Qs(tense.czech), Qs(kPersonNames[size_t(person)]), v);
                item.verb = v;
                item.tenseCode = tense.code;
                item.blanks = {{QStringLiteral("Tvar"), answers}};
                items << item;
            }
        }
    }
    // A fixed mix, the same on every run, so that new items do not come verb
    // by verb and tense by tense.
    std::mt19937 mix(20261216u);
    std::shuffle(items.begin(), items.end(), mix);
    return items;
}
