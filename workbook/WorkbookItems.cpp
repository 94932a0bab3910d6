// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "WorkbookItems.h"

#include "WorkbookData.h"

#include <QFile>

#include <algorithm>
#include <random>

namespace {

// The data tables are UTF-8 string_views, and this converts one without needing a terminating
// null.
QString Qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Splits a "/"-joined field and trims each piece. "learnt / learned" gives ["learnt", "learned"];
// empty or blank pieces are dropped.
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
    // A token that is exactly a kPersonForms field becomes the person's own word. For example,
    // "am/is/are" with person index 2 gives "is".
    for (const PersonForms& p : kPersonForms)
        if (token == Qs(p.field)) return {Qs(p.byPerson[size_t(person)])};
    const QStringList alternatives = token.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Only for the first token of a present simple field (code 130 in kDrilledTenses) with exactly
    // two forms: index 2 (he/she/it) takes the second form, and every other person takes the
    // first.
    if (presentSimpleVerb && alternatives.size() == 2) // work/works
        return {alternatives[person == 2 ? 1 : 0]};
    // Any other token keeps all its alternatives. A plain word gives a list of one.
    return alternatives;
}

QList<Blank> CzechBlanks(const IrregularVerbRow& v) {
    // The infinitive blank also accepts the form with "to" in front, so "go" and "to go" are both
    // right.
    return {{QStringLiteral("Infinitiv"), {v.infinitive}, {QStringLiteral("to ") + v.infinitive}},
            PastBlank(v), ParticipleBlank(v)};
}

} // namespace

// Each usable line has four "|"-separated columns: verb, comma-separated other verbs, "+" or "-",
// and the reason. Blank lines, "#" comments, and lines with a wrong column count, a wrong sign or
// an empty part are skipped without notice.
QList<PromptPair> ParsePromptPairs(const QString& text) {
    QList<PromptPair> pairs;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList cols = line.split(QLatin1Char('|'));
        if (cols.size() != 4) continue;
        const QString sign = cols[2].trimmed();
        if (sign != QLatin1String("+") && sign != QLatin1String("-")) continue;
        PromptPair pair{cols[0].trimmed(), {}, sign == QLatin1String("+"), cols[3].trimmed()};
        for (const QString& other : cols[1].split(QLatin1Char(',')))
            if (!other.trimmed().isEmpty()) pair.others << other.trimmed();
        if (pair.verb.isEmpty() || pair.others.isEmpty() || pair.why.isEmpty()) continue;
        pairs << pair;
    }
    return pairs;
}

const QList<PromptPair>& BuiltInPromptPairs() {
    // The list is read once, on the first call, and then kept. If the resource cannot be opened,
    // an empty list is kept for the rest of the run.
    static const QList<PromptPair> pairs = [] {
        QFile file(QStringLiteral(":/workbook/czech_prompt_pairs.txt"));
        if (!file.open(QIODevice::ReadOnly)) return QList<PromptPair>{};
        return ParsePromptPairs(QString::fromUtf8(file.readAll()));
    }();
    return pairs;
}

QString ItemDescription(const WorkbookItem& item) {
    switch (item.exercise) {
    case Exercise::IrregularForms:
        return item.prompt + QStringLiteral(" (minulý čas a příčestí)");
    case Exercise::FromCzech:
        return QStringLiteral("„%1“ → %2").arg(item.prompt, item.verb);
    case Exercise::Tenses:
        // The person is clamped to 0..5 before indexing kPersonLongNames. A tense code missing
        // from the table falls through to the plain prompt.
        for (const TenseName& tense : kDrilledTenses)
            if (tense.code == item.tenseCode)
                return QStringLiteral("%1 – %2, %3")
                    .arg(item.verb, Qs(tense.czech).toLower(),
                         Qs(kPersonLongNames[size_t(std::clamp(item.person, 0, 5))]));
        break;
    case Exercise::Chapter:
        break;
    }
    return item.prompt;
}

QString ExerciseTitle(Exercise exercise) {
    switch (exercise) {
    case Exercise::IrregularForms: return QStringLiteral("Nepravidelná slovesa");
    case Exercise::FromCzech: return QStringLiteral("Z češtiny");
    case Exercise::Tenses: return QStringLiteral("Časy");
    case Exercise::Chapter: return QStringLiteral("Cvičení ke kapitolám");
    }
    return {};
}

QList<IrregularVerbRow> InLearningOrder(const QList<IrregularVerbRow>& verbs) {
    // The rank is the verb's position in kCommonIrregularVerbs (0–59). Other verbs get 60, and
    // those marked "(zast.)" or "(kniž.)" get 61. stable_sort keeps table order among verbs of
    // equal rank.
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
        // Progress is stored under this id, such as "nepravidelna:go", so it must stay the same
        // for a given infinitive.
        item.id = QStringLiteral("nepravidelna:") + v.infinitive;
        item.prompt = v.infinitive + QStringLiteral(" – ") + v.czech;
        item.verb = v.infinitive;
        item.blanks = {PastBlank(v), ParticipleBlank(v)};
        items << item;
    }
    return items;
}

QList<WorkbookItem> FromCzechItems(const QList<IrregularVerbRow>& verbs) {
    // Uses the pairs from the built-in resource. The two-argument overload lets other pairs be
    // passed in.
    return FromCzechItems(verbs, BuiltInPromptPairs());
}

QList<WorkbookItem> FromCzechItems(const QList<IrregularVerbRow>& verbs, const QList<PromptPair>& pairs) {
    QList<WorkbookItem> items;
    for (const IrregularVerbRow& v : InLearningOrder(verbs)) {
        WorkbookItem item;
        item.exercise = Exercise::FromCzech;
        item.id = QStringLiteral("z-cestiny:") + v.infinitive;
        item.prompt = v.czech;
        item.verb = v.infinitive;
        item.blanks = CzechBlanks(v);
        // Each other verb named by a pair is added only if it is in `verbs`; unknown names are
        // skipped. The break keeps one entry per name even if the table lists an infinitive twice.
        for (const PromptPair& pair : pairs) {
            if (pair.verb != v.infinitive) continue;
            for (const QString& other : pair.others)
                for (const IrregularVerbRow& o : verbs)
                    if (o.infinitive == other) {
                        item.otherVerbs << OtherVerb{other, CzechBlanks(o), pair.accepted, pair.why};
                        break;
                    }
        }
        // Two verbs with the same Czech meaning answer each other's prompt.
        for (const IrregularVerbRow& o : verbs)
            if (o.czech == v.czech && o.infinitive != v.infinitive
                && std::none_of(item.otherVerbs.begin(), item.otherVerbs.end(),
                                [&](const OtherVerb& known) { return known.verb == o.infinitive; }))
                item.otherVerbs << OtherVerb{o.infinitive, CzechBlanks(o), true,
                                             QStringLiteral("%1 i %2 znamenají „%3“.")
                                                 .arg(v.infinitive, o.infinitive, v.czech)};
        items << item;
    }
    return items;
}

// Blanks [["went"], ["gone"]] give "went – gone", and alternatives stay joined: "learnt/learned –
// learnt/learned".
QString JoinedForms(const QList<Blank>& blanks) {
    QStringList forms;
    for (const Blank& b : blanks) forms << b.accepted.join(QLatin1Char('/'));
    return forms.join(QStringLiteral(" – "));
}

// Builds every combination of the tokens' alternatives. The list starts from one empty string so
// the first word gets no leading space. A token with two alternatives doubles the answers, and a
// token with none empties the list.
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
    // Removes the empty string left when the field has no tokens.
    answers.removeAll(QString());
    return answers;
}

QStringList AnswerVariants(const QString& answer, int tenseCode, int person) {
    if (person < 0 || person >= int(kPronouns.size()) || answer.trimmed().isEmpty()) return {};
    QStringList bare = {answer.simplified()};
    const bool future = std::find(kFutureTenses.begin(), kFutureTenses.end(), tenseCode) != kFutureTenses.end();
    if (future && (person == 0 || person == 3) && bare[0].startsWith(QStringLiteral("will ")))
        bare << QStringLiteral("shall") + bare[0].mid(4);
    QStringList out = bare.mid(1);
    for (std::string_view p : kPronouns[size_t(person)]) {
        if (p.empty()) continue;
        const QString pronoun = Qs(p);
        for (const QString& b : bare) {
            out << pronoun + QLatin1Char(' ') + b;
            const qsizetype space = b.indexOf(QLatin1Char(' '));
            // A one-word answer such as "works" gets only the pronoun form, "he works".
            if (space < 0) continue; // only an auxiliary before another verb is written short
            for (const Contraction& c : kContractions)
                if (b.left(space) == Qs(c.full)) out << pronoun + Qs(c.shortForm) + b.mid(space);
        }
    }
    out.removeDuplicates();
    return out;
}

// Up to 16 verbs × 12 tenses × 6 persons items; persons whose field gives no answer are skipped.
// The id puts the person index plus one last: index 2 of "go" with code 110 is "casy:go:110:3".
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
                item.person = person;
                QStringList variants;
                for (const QString& a : answers) variants << AnswerVariants(a, tense.code, person);
                variants.removeDuplicates();
                // The person's answers are the accepted forms, and the pronoun and contraction
                // variants fill the blank's third field.
                item.blanks = {{QStringLiteral("Tvar"), answers, variants}};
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
