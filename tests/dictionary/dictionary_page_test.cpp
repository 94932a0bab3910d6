// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The dictionary page with real widgets over the test dictionary.
#include "DictionaryPage.h"
#include "FakeVerbs.h"
#include "HeldHunspell.h"
#include "TestDictionary.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

using namespace dict_test;

namespace {

QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// The hrefs of the entry's links, in order.
QStringList Links(const QTextBrowser* view) {
    QStringList links;
    const QString html = view->toHtml();
    for (qsizetype at = html.indexOf(QLatin1String("href=\"")); at >= 0;
         at = html.indexOf(QLatin1String("href=\""), at + 1)) {
        const qsizetype start = at + 6;
        links << html.mid(start, html.indexOf(u'"', start) - start);
    }
    return links;
}

} // namespace

TEST(DictionaryPage, TypingListsHeadwordsAndEnterShowsTheEntryWithTheFormFound) {
    TemporaryDir dir;
    DictionaryPage page(WriteTestDictionary(dir.path()), FakeVerbs());
    page.resize(800, 500);
    page.show();
    ASSERT_TRUE(page.dataPresent());
    QTest::keyClicks(page.searchField(), QStringLiteral("chi"));
    EXPECT_EQ(Items(page.headwordList()).mid(0, 2), (QStringList{"child", "children"}));

    page.searchField()->clear();
    QTest::keyClicks(page.searchField(), QStringLiteral("went"));
    QTest::keyClick(page.searchField(), Qt::Key_Return);
    const QString text = page.entryView()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("went → go"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("sloveso: jít; jet"))) << text.toStdString();
    EXPECT_TRUE(Links(page.entryView()).contains(QStringLiteral("conjugation:go")));
    EXPECT_TRUE(Links(page.entryView()).contains(QStringLiteral("irregular:go")));

    // A click on a headword in the list shows its entry.
    page.lookUp(QStringLiteral("psa"));
    EXPECT_TRUE(page.entryView()->toPlainText().contains(QStringLiteral("psa → pes")));
    QTest::keyClicks(page.searchField(), QStringLiteral(""));
    page.searchField()->setText(QString());
    QTest::keyClicks(page.searchField(), QStringLiteral("mou"));
    ASSERT_GE(page.headwordList()->count(), 1);
    const QRect first = page.headwordList()->visualItemRect(page.headwordList()->item(0));
    QTest::mouseClick(page.headwordList()->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_TRUE(page.entryView()->toPlainText().contains(QStringLiteral("myš")));
}

TEST(DictionaryPage, LinksAskTheWindowForConjugationIrregularRowAndGrammarPlace) {
    TemporaryDir dir;
    DictionaryPage page(WriteTestDictionary(dir.path()), FakeVerbs());
    QSignalSpy conjugation(&page, &DictionaryPage::conjugationRequested);
    QSignalSpy irregular(&page, &DictionaryPage::irregularRowRequested);
    QSignalSpy place(&page, &DictionaryPage::grammarPlaceRequested);

    page.lookUp(QStringLiteral("went"));
    Q_EMIT page.entryView()->anchorClicked(QUrl(QStringLiteral("conjugation:go")));
    Q_EMIT page.entryView()->anchorClicked(QUrl(QStringLiteral("irregular:go")));
    ASSERT_EQ(conjugation.count(), 1);
    EXPECT_EQ(conjugation[0][0].toString(), QStringLiteral("go"));
    ASSERT_EQ(irregular.count(), 1);

    page.lookUp(QStringLiteral("a"));
    EXPECT_TRUE(Links(page.entryView()).contains(QStringLiteral("place:10:3542")));
    Q_EMIT page.entryView()->anchorClicked(QUrl(QStringLiteral("place:10:3542")));
    ASSERT_EQ(place.count(), 1);
    EXPECT_EQ(place[0][0].toString(), QStringLiteral("10"));
    EXPECT_EQ(place[0][1].toString(), QStringLiteral("3542"));
    // A noun has no conjugation link.
    page.lookUp(QStringLiteral("mouse"));
    EXPECT_TRUE(Links(page.entryView()).isEmpty());
}

TEST(DictionaryPage, MissingDataNamesThePackagesToInstall) {
    TemporaryDir dir;
    dict::DictionaryPaths paths = WriteTestDictionary(dir.path());
    paths.englishCzechIndex = dir.path() + "/missing.index";
    DictionaryPage page(paths, FakeVerbs());
    EXPECT_FALSE(page.dataPresent());
    for (const char* package : {"dict-freedict-eng-ces", "dict-freedict-ces-eng", "hunspell-en-us", "hunspell-cs"})
        EXPECT_TRUE(page.entryView()->toPlainText().contains(QLatin1String(package))) << package;
    page.lookUp(QStringLiteral("go"));
    EXPECT_TRUE(page.entryView()->toPlainText().contains(QLatin1String("dict-freedict-eng-ces")));
    EXPECT_EQ(page.headwordList()->count(), 0);
}

TEST(DictionaryPage, ShowsEntriesAtOnceWhileHunspellLoadsAndCompletesThemWhenItHas) {
    if (!DebianHunspellInstalled(false, true))
        GTEST_SKIP() << "Debian's hunspell-cs missing";
    TemporaryDir dir;
    dict::DictionaryPaths paths = WriteTestDictionary(dir.path());
    HeldHunspell held(dir.path(), "/usr/share/hunspell/cs_CZ"); // loads only after Release()
    paths.czechHunspell = held.basePath();
    DictionaryPage page(paths, FakeVerbs());
    page.show(); // starts loading Hunspell on another thread

    // Found without Hunspell: shown at once; only through it: said so.
    page.lookUp(QStringLiteral("ženami"));
    EXPECT_TRUE(page.entryView()->toPlainText().contains(QStringLiteral("ještě načítá tvary slov")))
        << page.entryView()->toPlainText().toStdString();
    page.lookUp(QStringLiteral("koupil"));
    QString text = page.entryView()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("bought"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("koupil → koupit"))) << text.toStdString();

    held.Release();
    // The entry on show is shown again, with the form Hunspell found. (Not
    // QTRY_VERIFY: outside a QTest run its timeout fails nothing.)
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return page.entryView()->toPlainText().contains(QStringLiteral("koupil → koupit")); },
        120000));
    text = page.entryView()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("bought"))) << text.toStdString();
    page.lookUp(QStringLiteral("ženami"));
    EXPECT_TRUE(page.entryView()->toPlainText().contains(QStringLiteral("ženami → žena")));
}
