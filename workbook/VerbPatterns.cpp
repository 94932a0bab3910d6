// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "VerbPatterns.h"

#include <array>
#include <string_view>

namespace {

// The values index kTitles and the groups, and KindCount sizes both arrays, so a new kind needs
// its title at the same position.
enum Kind { AllSame, PastIsParticiple, ParticipleIsInfinitive, VowelIAU, ParticipleN, Other, KindCount };

// Teaching order and Czech names; data, not logic.
constexpr std::array<std::string_view, KindCount> kTitles = {
    "Tři stejné tvary (cut – cut – cut)",
    "Minulý čas = příčestí (bring – brought – brought)",
    "Příčestí = infinitiv (come – came – come)",
    "i – a – u (sing – sang – sung)",
    "Příčestí na -n (take – took – taken)",
    "Ostatní (go – went – gone)",
};

// The first of the "/"-joined alternatives: "learnt/learned" gives "learnt".
QString First(const QString& forms) { return forms.section(QLatin1Char('/'), 0, 0).trimmed(); }

// The tests run in order and the first match wins. put–put–put is AllSame, not PastIsParticiple.
// For sing–sang–sung, 'i' is at index 1, past[1] is 'a' and pp[1] is 'u', so the verb is VowelIAU.
// take–took–taken fails those tests and ends in 'n'.
Kind KindOf(const IrregularVerbRow& v) {
    const QString inf = v.infinitive, past = First(v.past), pp = First(v.pastParticiple);
    if (inf == past && past == pp) return AllSame;
    if (past == pp) return PastIsParticiple;
    if (inf == pp) return ParticipleIsInfinitive;
    const int i = inf.indexOf(QLatin1Char('i'));
    if (i >= 0 && past.size() == inf.size() && pp.size() == inf.size() && past[i] == QLatin1Char('a')
        && pp[i] == QLatin1Char('u'))
        return VowelIAU;
    if (pp.endsWith(QLatin1Char('n'))) return ParticipleN;
    return Other;
}

} // namespace

QList<VerbPattern> GroupByPattern(const QList<IrregularVerbRow>& verbs) {
    std::array<QStringList, KindCount> groups;
    // Verbs are appended in input order, which keeps table order within each group.
    for (const IrregularVerbRow& v : verbs) groups[KindOf(v)] << v.infinitive;
    QList<VerbPattern> out;
    for (int k = 0; k < KindCount; ++k)
        if (!groups[size_t(k)].isEmpty())
            out << VerbPattern{QString::fromUtf8(kTitles[size_t(k)].data(), qsizetype(kTitles[size_t(k)].size())),
                               groups[size_t(k)]};
    return out;
}
