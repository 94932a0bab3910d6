// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "core/IndexTable.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

namespace {
// The captions are collected in the order of the given entries, so two lists compare equal only if
// both content and order match.
QStringList captions(const QList<IndexEntry>& entries) {
    QStringList list;
    for (const IndexEntry& e : entries)
        list << e.caption;
    return list;
}
} // namespace

// The table must hold 73 entries. Every page and position code must parse as an integer, and no
// caption may be longer than 35 characters.
TEST(IndexTable, HoldsSeventyThreeEntriesWithNumericCodes) {
    const QList<IndexEntry> entries = IndexEntries();
    ASSERT_EQ(entries.size(), 73);
    for (const IndexEntry& e : entries) {
        bool pageOk = false, positionOk = false;
        // toInt sets its ok flag to false for an empty or non-numeric string, so an empty code
        // fails this check too.
        e.pageCode.toInt(&pageOk);
        e.positionCode.toInt(&positionOk);
        EXPECT_TRUE(pageOk && positionOk) << e.caption.toStdString();
        EXPECT_LE(e.caption.size(), 35) << e.caption.toStdString();
    }
    EXPECT_EQ(entries.first().caption, QStringLiteral("Podstatná jména - Rod"));
    EXPECT_EQ(entries.last().caption, QStringLiteral("Časté chyby"));
}

// The order is stored with the table; a Czech collator must agree with it,
// so an entry added or renamed without a new order fails here.
TEST(IndexTable, StoredOrderIsWhatACzechCollatorGives) {
    QStringList expected = captions(IndexEntries());
    QCollator collator(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    // Case-sensitive comparison makes captions that differ only in case order in a fixed way.
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // stable_sort keeps captions the collator finds equal in their stored order, so the expected
    // list is deterministic.
    std::stable_sort(
        expected.begin(), expected.end(),
        [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    const QList<IndexEntry> sorted = SortedIndexEntries();
    EXPECT_EQ(captions(sorted), expected);
    // Each stored entry once, with its own page and position.
    for (const IndexEntry& e : IndexEntries()) {
        // After the order check, each stored entry must appear exactly once in the sorted list
        // with its own page and position. This catches sorting that drops or duplicates an entry,
        // or that pairs a caption with another entry's codes.
        const auto found = std::count_if(sorted.begin(), sorted.end(), [&e](const IndexEntry& s) {
            return s.caption == e.caption && s.pageCode == e.pageCode &&
                   s.positionCode == e.positionCode;
        });
        EXPECT_EQ(found, 1) << e.caption.toStdString();
    }
}

// The process default locale is switched between C, English and Czech. SortedIndexEntries must
// give the Czech order every time, so its sorting cannot depend on the default locale.
TEST(IndexTable, SortsInCzechOrderWhateverTheProcessLocale) {
    const QLocale saved;
    for (const QLocale& processLocale : {QLocale(QLocale::C), QLocale(QLocale::English),
                                         QLocale(QLocale::Czech, QLocale::CzechRepublic)}) {
        // setDefault changes the locale that a default-constructed QLocale returns for the rest of
        // the process, which is why the original is saved in saved and restored at the end.
        QLocale::setDefault(processLocale);
        const QStringList sorted = captions(SortedIndexEntries());
        ASSERT_EQ(sorted.size(), 73);
        // An ASSERT inside this lambda returns only from the lambda, so a missing caption skips
        // that one comparison and the remaining checks still run.
        auto before = [&](const char16_t* a, const char16_t* b) {
            const qsizetype ia = sorted.indexOf(QString::fromUtf16(a));
            const qsizetype ib = sorted.indexOf(QString::fromUtf16(b));
            ASSERT_GE(ia, 0);
            ASSERT_GE(ib, 0);
            EXPECT_LT(ia, ib) << QString::fromUtf16(a).toStdString() << " before "
                              << QString::fromUtf16(b).toStdString() << " in locale "
                              << processLocale.name().toStdString();
        };
        before(u"Could", u"Číslovky - Základní"); // Č after C
        before(u"Číslovky - Řadové", u"Dare");
        before(u"Předložky", u"Přídavná jména");
        before(u"Přídavná jména", u"Příslovce - Dělení");
        before(u"Roční období", u"Shall"); // Ř would follow R
        before(u"Spojky - Souřadicí", u"Used to");
        before(u"Vlastní poznámky", u"Will");
        before(u"Would", u"Zájmena - Osobní");
        // A caption that is a prefix of another sorts before it: "Have" comes before "Have to".
        before(u"Have", u"Have to");
        EXPECT_EQ(sorted.first(), QStringLiteral("Be"));
        EXPECT_EQ(sorted.last(), QStringLiteral("Zájmena - Zvratná"));
    }
    QLocale::setDefault(saved);
}
