// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The dictionary's headwords among the search results: which of them are
// offered, in what order, and how their lines read. They come first, but
// only a few, so that the grammar's own places stay in view. No widgets.

#include <QString>
#include <QVector>

struct DictionaryHit {
    QString headword;
    bool english = true; // English -> Czech; false: Czech -> English
    friend bool operator==(const DictionaryHit&, const DictionaryHit&) = default;
};

// At most this many dictionary lines stand before the grammar's results.
inline constexpr int kMaxDictionaryHits = 5;

// The headwords worth offering for the query: the one that is the query
// itself (case and diacritics ignored) first, then the rest in the
// dictionary's order; a headword spelled the same in both directions once
// (its entry shows both); at most max of them.
QVector<DictionaryHit> RankDictionaryHits(const QString& query, const QVector<DictionaryHit>& hits,
                                          int max = kMaxDictionaryHits);

// "Slovník  —  house  (anglicky → česky)"
QString DictionaryLineText(const DictionaryHit& hit);
