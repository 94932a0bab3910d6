// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The dictionary's headwords among the search results: which of them are
// offered, in what order, where they stand and how their lines read. A few
// come first; when the grammar has something on the query, only two of them
// stand before its places and the rest after them. No widgets.

#include <QString>
#include <QVector>

struct DictionaryHit {
    QString headword;
    bool english = true; // English -> Czech; false: Czech -> English
    friend bool operator==(const DictionaryHit&, const DictionaryHit&) = default;
};

// At most this many dictionary lines are offered.
inline constexpr int kMaxDictionaryHits = 5;
// At most this many of them stand before the grammar's results, unless the
// query is only a word for the dictionary.
inline constexpr int kDictionaryHitsBeforeGrammar = 2;

// The headwords worth offering for the query: the one that is the query
// itself (case and diacritics ignored) first, then the rest in the
// dictionary's order; a headword spelled the same in both directions once
// (its entry shows both); at most max of them.
QVector<DictionaryHit> RankDictionaryHits(const QString& query, const QVector<DictionaryHit>& hits,
                                          int max = kMaxDictionaryHits);

// "Slovník  —  house  (anglicky → česky)"
QString DictionaryLineText(const DictionaryHit& hit);

// How many of the offered headwords (in RankDictionaryHits' order) stand
// before the grammar's results; the others follow them. All of them when the
// query is only a word for the dictionary: the grammar found nothing
// (grammarHits 0), or the query is itself one of the headwords and the
// grammar holds it nowhere as a whole word (grammarHoldsWord false).
// Otherwise at most kDictionaryHitsBeforeGrammar.
int DictionaryHitsBeforeGrammar(const QString& query, const QVector<DictionaryHit>& offered,
                                int grammarHits, bool grammarHoldsWord);
