// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "DictionaryHits.h"

#include "TextFold.h"

#include <QSet>

#include <algorithm>

// The rank is built in two passes. First, duplicates are dropped in the dictionary's order, and
// the first spelling and direction of each headword are kept. Then the exact matches are moved
// ahead of the rest.
QVector<DictionaryHit> RankDictionaryHits(const QString& query, const QVector<DictionaryHit>& hits,
                                          int max) {
    // The query is simplified before folding, so a query with doubled or outer spaces compares the
    // same as the headword it spells.
    const QString wanted = FoldForSearch(query.simplified());
    QVector<DictionaryHit> ranked;
    QSet<QString> seen;
    for (const DictionaryHit& hit : hits) {
        const QString trimmed = hit.headword.trimmed();
        // The duplicate key is the trimmed lower-case spelling, not the folded one, so "House" and
        // "house" collapse into one line. Spellings that differ only in diacritics stay apart. The
        // kept line has whichever direction came first in hits.
        if (trimmed.isEmpty() || seen.contains(trimmed.toLower()))
            continue;
        seen.insert(trimmed.toLower());
        ranked.append({trimmed, hit.english});
    }
    // stable_partition keeps the dictionary's order inside both groups, so several exact matches
    // (one per direction) stay in the order they came.
    std::stable_partition(ranked.begin(), ranked.end(), [&](const DictionaryHit& hit) {
        return FoldForSearch(hit.headword) == wanted;
    });
    // A negative max truncates to nothing rather than handing resize a negative size.
    if (ranked.size() > max)
        ranked.resize(std::max(max, 0));
    return ranked;
}

QString DictionaryLineText(const DictionaryHit& hit) {
    return QStringLiteral("Slovník  —  %1  (%2)")
        .arg(hit.headword, hit.english ? QStringLiteral("anglicky → česky")
                                       : QStringLiteral("česky → anglicky"));
}

int DictionaryHitsBeforeGrammar(const QString& query, const QVector<DictionaryHit>& offered,
                                int grammarHits, bool grammarHoldsWord) {
    const int all = int(offered.size());
    // When the grammar has no hits there is nothing to stand before, so every dictionary line goes
    // first.
    if (grammarHits <= 0)
        return all;
    const QString wanted = FoldForSearch(query.simplified());
    const bool isHeadword = std::any_of(offered.cbegin(), offered.cend(), [&](const DictionaryHit& hit) {
        return FoldForSearch(hit.headword) == wanted;
    });
    if (isHeadword && !grammarHoldsWord)
        return all;
    // Five offered headwords, three grammar hits and a query that is not a headword give min(5, 2)
    // = 2 lines before the grammar and three after it.
    return std::min(all, kDictionaryHitsBeforeGrammar);
}
