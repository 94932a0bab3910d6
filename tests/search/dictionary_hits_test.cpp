// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Which of the dictionary's headwords the search offers, in what order, and
// how their lines read.
#include "DictionaryHits.h"

#include <gtest/gtest.h>

namespace {

QVector<DictionaryHit> Hits(std::initializer_list<std::pair<const char*, bool>> hits) {
    QVector<DictionaryHit> list;
    for (const auto& [headword, english] : hits)
        list.append({QString::fromUtf8(headword), english});
    return list;
}

TEST(DictionaryHits, TheQueryItselfLeadsAndOnlyAFewAreOffered) {
    struct Case {
        const char* query;
        QVector<DictionaryHit> given;
        QVector<DictionaryHit> offered;
    };
    const Case cases[] = {
        // The dictionary's order where none is the query.
        {"hou", Hits({{"hour", true}, {"house", true}, {"housework", true}}),
         Hits({{"hour", true}, {"house", true}, {"housework", true}})},
        // The exact headword first, the rest keep their order.
        {"pes", Hits({{"pessimism", true}, {"pest", true}, {"pes", false}}),
         Hits({{"pes", false}, {"pessimism", true}, {"pest", true}})},
        // Case, diacritics and blanks of the query do not matter.
        {" Zena ", Hits({{"ženatý", false}, {"žena", false}}),
         Hits({{"žena", false}, {"ženatý", false}})},
        // The same spelling in both directions is one line (its entry shows both).
        {"auto", Hits({{"auto", true}, {"automat", true}, {"auto", false}, {"Auto", false}}),
         Hits({{"auto", true}, {"automat", true}})},
        // At most kMaxDictionaryHits; the exact one is kept even when it came last.
        {"ba",
         Hits({{"baby", true}, {"back", true}, {"bad", true}, {"bag", true}, {"bake", true},
               {"ball", true}, {"ba", false}}),
         Hits({{"ba", false}, {"baby", true}, {"back", true}, {"bad", true}, {"bag", true}})},
        // Empty headwords are no hits.
        {"go", Hits({{"", true}, {"  ", false}, {"go", true}}), Hits({{"go", true}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(RankDictionaryHits(QString::fromUtf8(c.query), c.given), c.offered);
    }
    EXPECT_TRUE(RankDictionaryHits(QStringLiteral("go"), Hits({{"go", true}}), 0).isEmpty());
}

TEST(DictionaryHits, TwoBeforeTheGrammarUnlessTheQueryIsOnlyAWord) {
    const QVector<DictionaryHit> sinc =
        Hits({{"sincere", true}, {"sincerely", true}, {"sincerity", true}, {"since", true},
              {"sinecure", true}});
    const struct {
        const char* query;
        QVector<DictionaryHit> offered;
        int grammarHits;
        bool grammarHoldsWord;
        int before;
    } cases[] = {
        // The grammar teaches the word: it stays in view.
        {"since", sinc, 12, true, kDictionaryHitsBeforeGrammar},
        // The grammar has nothing: the dictionary alone answers.
        {"sincere", sinc, 0, false, 5},
        // A headword the pages hold only inside other words ("sincerely").
        {"sincere", sinc, 3, false, 5},
        {"Sincere ", sinc, 3, false, 5},
        // The same, but the pages hold it as a word.
        {"sincere", sinc, 3, true, kDictionaryHitsBeforeGrammar},
        // No headword is the query, and the grammar has starts of words.
        {"sinc", sinc, 4, false, kDictionaryHitsBeforeGrammar},
        // Fewer offered than may stand first; none offered.
        {"house", Hits({{"house", true}}), 8, true, 1},
        {"house", {}, 8, true, 0},
        {"house", {}, 0, false, 0},
        // Several words with grammar hits are no lone word either.
        {"in front of", Hits({{"in front of", true}, {"in front", true}, {"in", true}}), 5, true,
         kDictionaryHitsBeforeGrammar},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(DictionaryHitsBeforeGrammar(QString::fromUtf8(c.query), c.offered, c.grammarHits,
                                              c.grammarHoldsWord),
                  c.before);
    }
}

TEST(DictionaryHits, LineSaysDictionaryHeadwordAndDirection) {
    EXPECT_EQ(DictionaryLineText({QStringLiteral("house"), true}),
              QStringLiteral("Slovník  —  house  (anglicky → česky)"));
    EXPECT_EQ(DictionaryLineText({QStringLiteral("žena"), false}),
              QStringLiteral("Slovník  —  žena  (česky → anglicky)"));
}

} // namespace
