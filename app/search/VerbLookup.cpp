#include "VerbLookup.h"

#include "TolvexWrappers.h"

#include <QRegularExpression>

namespace {

QStringList formsOfCell(const QString& cell) {
    static const QRegularExpression separators(QStringLiteral("[/,;\\s]+"));
    return cell.toLower().split(separators, Qt::SkipEmptyParts);
}

bool isVowel(QChar c) {
    return QStringLiteral("aeiou").contains(c);
}

// A stem that English spells with a silent e before the ending: "liv-ed",
// "danc-ing", "us-ed", and short consonant-vowel-consonant stems ("bak-ing").
bool prefersE(const QString& stem) {
    const qsizetype n = stem.size();
    if (n < 2)
        return false;
    const QChar last = stem.at(n - 1);
    if (QStringLiteral("vuc").contains(last))
        return true;
    if (QStringLiteral("sz").contains(last) && isVowel(stem.at(n - 2)))
        return true;
    return n >= 3 && n <= 4 && !isVowel(last) && !QStringLiteral("wxy").contains(last) &&
           isVowel(stem.at(n - 2)) && !isVowel(stem.at(n - 3));
}

// Stems that could make word by a regular ending, the likeliest first.
QStringList candidateStems(const QString& word) {
    QStringList stems;
    auto addStem = [&](const QString& stem) {
        if (stem.size() >= 2 && !stems.contains(stem))
            stems.append(stem);
    };
    // -ed and -ing: a doubled final consonant is undone first ("stopped");
    // otherwise the stem with or without a silent e.
    auto addEdIng = [&](const QString& base) {
        const qsizetype n = base.size();
        if (n >= 3 && base.at(n - 1) == base.at(n - 2) && !isVowel(base.at(n - 1)) &&
            !QStringLiteral("lsfz").contains(base.at(n - 1)))
            addStem(base.left(n - 1));
        if (prefersE(base)) {
            addStem(base + QLatin1Char('e'));
            addStem(base);
        } else {
            addStem(base);
            addStem(base + QLatin1Char('e'));
        }
    };
    if (word.endsWith(QLatin1String("ied")))
        addStem(word.chopped(3) + QLatin1Char('y'));
    if (word.endsWith(QLatin1String("ed")))
        addEdIng(word.chopped(2));
    if (word.endsWith(QLatin1String("ying")))
        addStem(word.chopped(4) + QLatin1String("ie"));
    if (word.endsWith(QLatin1String("ing")))
        addEdIng(word.chopped(3));
    if (word.endsWith(QLatin1String("ies")))
        addStem(word.chopped(3) + QLatin1Char('y'));
    if (word.endsWith(QLatin1String("es")))
        addStem(word.chopped(2));
    if (word.endsWith(QLatin1Char('s')))
        addStem(word.chopped(1));
    return stems;
}

bool makes(const std::function<QString(const QString&)>& make, const QString& verb,
           const QString& word) {
    return make && make(verb).toLower() == word;
}

} // namespace

VerbOracle LibraryVerbOracle() {
    VerbOracle oracle;
    oracle.classify = [](const QString& verb, QString& prefix, QString& stem) {
        return Tolvex::ClassifyVerb(verb, prefix, stem);
    };
    oracle.regularPast = [](const QString& verb) {
        QString form;
        Tolvex::GetRegularPast(verb, form);
        return form;
    };
    oracle.regularPastParticiple = [](const QString& verb) {
        QString form;
        Tolvex::GetRegularPastParticiple(verb, form);
        return form;
    };
    oracle.regularPresentParticiple = [](const QString& verb) {
        QString form;
        Tolvex::GetRegularPresentParticiple(verb, form);
        return form;
    };
    oracle.irregularPresentParticiple = [](const QString& verb) {
        QString form;
        Tolvex::GetIrregularPresentParticiple(verb, form);
        return form;
    };
    oracle.thirdPerson = [](const QString& verb) {
        QString first;
        QString second;
        Tolvex::GetPresentForms(verb, first, second);
        return second;
    };
    return oracle;
}

QStringList BaseVerbsOf(const QString& input, const QVector<QStringList>& irregularRows,
                        const VerbOracle& oracle) {
    QStringList verbs;
    const QString word = input.trimmed().toLower();
    if (word.size() < 2 || word.contains(QLatin1Char(' ')))
        return verbs;
    auto addVerb = [&](const QString& verb) {
        if (!verb.isEmpty() && !verbs.contains(verb))
            verbs.append(verb);
    };

    // Irregular forms as the list states them (present participles included).
    for (const QStringList& row : irregularRows) {
        if (row.isEmpty())
            continue;
        for (int column = 0; column < 4 && column < row.size(); ++column)
            if (formsOfCell(row.at(column)).contains(word))
                addVerb(row.first().trimmed().toLower());
    }

    // A prefix before an irregular form: "understood" is "under" + "stood",
    // so "understand" is a candidate; the library must call it derived from "stand".
    if (oracle.classify) {
        for (const QStringList& row : irregularRows) {
            if (row.isEmpty())
                continue;
            const QString infinitive = row.first().trimmed().toLower();
            for (int column = 0; column < 4 && column < row.size(); ++column) {
                for (const QString& form : formsOfCell(row.at(column))) {
                    if (word.size() <= form.size() + 1 || !word.endsWith(form))
                        continue;
                    const QString prefix = word.left(word.size() - form.size());
                    const QString candidate = prefix + infinitive;
                    QString gotPrefix;
                    QString gotStem;
                    if (oracle.classify(candidate, gotPrefix, gotStem) == 2 &&
                        gotPrefix.toLower() == prefix && gotStem.toLower() == infinitive)
                        addVerb(candidate);
                }
            }
        }
    }

    // Regular endings, each candidate confirmed by the library. A known
    // irregular form needs none ("was" is no form of a verb "wa").
    if (verbs.isEmpty() && oracle.classify) {
        for (const QString& stem : candidateStems(word)) {
            QString prefix;
            QString base;
            const int verbClass = oracle.classify(stem, prefix, base);
            bool confirmed = false;
            if (verbClass == 0) {
                confirmed = makes(oracle.regularPast, stem, word) ||
                            makes(oracle.regularPastParticiple, stem, word) ||
                            makes(oracle.regularPresentParticiple, stem, word) ||
                            makes(oracle.thirdPerson, stem, word);
            } else if (verbClass == 1) {
                confirmed = makes(oracle.irregularPresentParticiple, stem, word) ||
                            makes(oracle.thirdPerson, stem, word);
            } else if (verbClass == 2 && oracle.irregularPresentParticiple) {
                confirmed =
                    (prefix + oracle.irregularPresentParticiple(base)).toLower() == word ||
                    (oracle.thirdPerson && (prefix + oracle.thirdPerson(base)).toLower() == word);
            }
            // The library makes the same form from more than one stem
            // ("walk" and "walke" both give "walked"): the likeliest wins.
            if (confirmed) {
                addVerb(stem);
                break;
            }
        }
    }
    return verbs;
}
