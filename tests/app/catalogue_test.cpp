// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "core/ChapterCatalogue.h"
#include "core/IndexTable.h"
#include "core/PopupMenuTable.h"

#include <gtest/gtest.h>

#include <algorithm>

// Each of topics 1 to 10 must hold exactly its listed number of chapters. The per-topic figures
// add up to 5+0+8+3+7+2+0+2+2+6 = 35, so a chapter added to or dropped from any topic fails both
// its own check and the total.
TEST(ChapterCatalogue, CountsPerTopicAndNoneOutside) {
    // The array is indexed by topic - 1 because topics count from 1.
    const int expected[] = {5, 0, 8, 3, 7, 2, 0, 2, 2, 6};
    int total = 0;
    for (int topic = 1; topic <= 10; ++topic) {
        EXPECT_EQ(ChapterCount(topic), expected[topic - 1]) << "topic " << topic;
        total += ChapterCount(topic);
    }
    EXPECT_EQ(total, 35);
    // Topics below 1 (including 0 and negative numbers) and above 10 must report no chapters
    // rather than fail.
    for (int topic : {-1, 0, 11, 15, 99})
        EXPECT_EQ(ChapterCount(topic), 0) << "topic " << topic;
}

TEST(ChapterCatalogue, LookupGivesRecordsInDisplayOrder) {
    // Each case holds the topic, the 1-based ordinal in display order, and the four ChapterRecord
    // fields expected for that chapter.
    struct Case {
        int topic, ordinal;
        const char16_t* caption;
        const char16_t* position;
        int image;
        const char16_t* menu;
    };
    // Several cases are the last chapter of their topic: 1/4 of 5 is not one, but 5/7 is the last
    // of topic 5's seven chapters and 10/6 the last of topic 10's six.
    const Case cases[] = {
        {1, 1, u"Rod", u"0000", 9, u"0"},
        {1, 4, u"Počítatelnost", u"3522", 9, u"0"},
        {3, 1, u"Osobní", u"0000", 9, u"0"},
        {3, 2, u"Přivlastňovací", u"0000", 9, u"0"},
        {3, 8, u"Zvratná", u"0087", 9, u"0"},
        {5, 4, u"Tvary", u"0000", 0, u"543"},
        {5, 7, u"Časování", u"0000", 13, u"570"},
        {8, 2, u"Souřadicí", u"2500", 9, u"0"},
        {10, 5, u"Vlastní poznámky", u"0000", 10, u"0"},
        {10, 6, u"Časté chyby", u"0000", 9, u"1100"},
    };
    for (const Case& c : cases) {
        ChapterRecord r;
        // ASSERT ends the test at the first lookup that fails, so r is never checked with fields
        // left over from an earlier case.
        ASSERT_TRUE(LookupChapter(c.topic, c.ordinal, r)) << c.topic << "/" << c.ordinal;
        EXPECT_EQ(r.caption, QString::fromUtf16(c.caption));
        EXPECT_EQ(r.positionCode, QString::fromUtf16(c.position));
        EXPECT_EQ(r.imageIndex, c.image);
        EXPECT_EQ(r.menuCode, QString::fromUtf16(c.menu));
    }
}

TEST(ChapterCatalogue, LookupOutsideTheTablesProvidesNothing) {
    ChapterRecord r;
    r.caption = QStringLiteral("untouched");
    // Every pair lies outside the tables. Topics 2 and 7 have no chapters and 11 is past the last
    // topic. Ordinal 0 is below the first, 1/6 is one past topic 1's five chapters, and 5/8 is one
    // past topic 5's seven.
    for (auto [topic, ordinal] : {std::pair{2, 1}, {7, 1}, {11, 1}, {1, 0}, {1, 6}, {5, 8}})
        EXPECT_FALSE(LookupChapter(topic, ordinal, r)) << topic << "/" << ordinal;
    // A failed lookup must leave the out record as it was, so its earlier contents survive.
    EXPECT_EQ(r.caption, QStringLiteral("untouched"));
}

// Every chapter has an index entry leading to the same place: the topic's page
// for ordinary chapters, the verb page of the menu code for the verb chapters.
TEST(ChapterCatalogue, EveryChapterHasAMatchingIndexEntry) {
    const QList<IndexEntry> index = IndexEntries();
    for (int topic = 1; topic <= 10; ++topic) {
        for (int i = 1; i <= ChapterCount(topic); ++i) {
            ChapterRecord r;
            ASSERT_TRUE(LookupChapter(topic, i, r));
            // An ordinary chapter's menu code is "0", which gives 0 and selects page topic * 10:
            // topic 3 gives "30". A verb chapter's code such as "570" gives page 570 / 10 = 57.
            const int menu = r.menuCode.toInt();
            const QString page = QString::number(menu > 0 ? menu / 10 : topic * 10);
            // The round trip through toInt drops leading zeros: "0087" becomes "87" and "0000"
            // becomes "0". The index entries' position codes must therefore be written without
            // them, since they are compared as strings.
            const QString position = QString::number(r.positionCode.toInt());
            const bool found = std::any_of(index.begin(), index.end(), [&](const IndexEntry& e) {
                // The test uses endsWith because index captions can carry a prefix before the
                // chapter's own caption: "Podstatná jména - Rod" ends with "Rod".
                return e.caption.endsWith(r.caption) && e.pageCode == page &&
                       e.positionCode == position;
            });
            EXPECT_TRUE(found) << r.caption.toStdString();
        }
    }
}

TEST(PopupMenus, ItemsMatchTheirIndexEntries) {
    const QList<IndexEntry> index = IndexEntries();
    int items = 0;
    for (const PopupMenuInfo& menu : PopupMenus()) {
        for (const PopupItemInfo& item : menu.items) {
            // Items without a name are neither counted nor checked.
            if (!item.name)
                continue;
            ++items;
            const bool found = std::any_of(index.begin(), index.end(), [&](const IndexEntry& e) {
                // Both codes are compared as integers, so leading zeros in the index strings do
                // not matter here.
                return e.pageCode.toInt() == menu.pageCode && e.positionCode.toInt() == item.tag;
            });
            EXPECT_TRUE(found) << item.name;
        }
    }
    // The named popup items across all menus must total 3 + 16 + 11 + 6 = 36.
    EXPECT_EQ(items, 3 + 16 + 11 + 6);
}
