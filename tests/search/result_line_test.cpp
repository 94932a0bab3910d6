// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Lines of the result list: the place, the heading above, the hit's own text
// cut around the match, and one line for hits that read the same.
#include "PageLibrary.h"
#include "ResultLine.h"
#include "SearchIndex.h"
#include "TextFold.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

QStringList wordsOf(const char* query) {
    return FoldForSearch(QString::fromUtf8(query)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

TEST(ResultLine, LongTextIsCutAroundTheMatch) {
    const QString text = QStringLiteral(
        "Tento dlouhý řádek výkladu začíná něčím úplně jiným, a teprve daleko za polovinou "
        "přichází hledané slovo předpřítomný a pak ještě pokračuje dalším dlouhým textem.");
    struct Case {
        const char* query;
        const char* mustHold;
    };
    const Case cases[] = {
        {"predpritomny", "předpřítomný"},
        {"tento", "Tento dlouhý"},
        {"textem", "textem."},
    };
    for (const Case& c : cases) {
        const QString cut = CutAroundMatch(text, wordsOf(c.query), 50);
        EXPECT_LE(cut.size(), 52) << c.query;
        EXPECT_TRUE(cut.contains(QString::fromUtf8(c.mustHold))) << cut.toStdString();
    }
    const QString middle = CutAroundMatch(text, wordsOf("predpritomny"), 50);
    EXPECT_TRUE(middle.startsWith(QStringLiteral("…")));
    EXPECT_TRUE(middle.endsWith(QStringLiteral("…")));
    EXPECT_EQ(CutAroundMatch(QStringLiteral("short"), wordsOf("short"), 50),
              QStringLiteral("short"));
}

// On the modal verbs page every verb has its "PŘÍTOMNÝ ČAS PROSTÝ" bar: the
// lines name the verb's heading, and so can be told apart.
TEST(ResultLine, RepeatedBarsNameTheirHeadingAndTrueDuplicatesMerge) {
    const SearchIndex index = BuildSearchIndex(PageLibrary::builtIn().pages(), {});
    const QStringList words = wordsOf("přítomný čas prostý");
    const QVector<SearchHit> hits = index.search(QStringLiteral("přítomný čas prostý"));
    QStringList lines;
    for (const SearchHit& hit : WithoutDuplicateLines(index, hits))
        if (index.entry(hit.entry).pageCode == QLatin1String("52"))
            lines << ResultLineText(index.entry(hit.entry), words);
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines.size(), QSet<QString>(lines.cbegin(), lines.cend()).size())
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.first().contains(QStringLiteral(" › CAN")))
        << lines.first().toStdString();

    SearchIndex twins;
    PageModel page;
    page.code = QStringLiteral("10");
    PageElement bar;
    bar.kind = ElementKind::Panel;
    bar.texts = {QStringLiteral("same words")};
    bar.rows = 1;
    bar.left = 5;
    bar.width = 100;
    bar.height = 14;
    for (int top : {100, 400}) { // far apart, under no heading: one line
        bar.top = top;
        page.elements.append(bar);
    }
    twins.addPage(page, QStringLiteral("T"));
    EXPECT_EQ(twins.search(QStringLiteral("same")).size(), 2);
    EXPECT_EQ(WithoutDuplicateLines(twins, twins.search(QStringLiteral("same"))).size(), 1);
}

} // namespace
