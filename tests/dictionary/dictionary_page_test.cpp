// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The dictionary page with real widgets over the test dictionary.
#include "DictionaryPage.h"
#include "FakeSpeechEngine.h"
#include "FakeVerbs.h"
#include "HeldHunspell.h"
#include "TestDictionary.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>

#include "SpeakerButton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using namespace dict_test;

namespace {

// The texts of the list's rows, top to bottom.
QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// The hrefs of the entry's links, in order.
QStringList Links(const QTextBrowser* view) {
    // Takes the text between each `href="` (6 characters) and the next quote, restarting the
    // search one character on. The text is not HTML-decoded.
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

// Typing "chi" fills the list; Return after "went" shows the entry of "go" with the form found and
// its conjugation and irregular-forms links.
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
    EXPECT_TRUE(text.contains(QStringLiteral("(tvar slova went → go)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("sloveso: jít; jet"))) << text.toStdString();
    EXPECT_TRUE(Links(page.entryView()).contains(QStringLiteral("conjugation:go")));
    EXPECT_TRUE(Links(page.entryView()).contains(QStringLiteral("irregular:go")));

    // A click on a headword in the list shows its entry.
    page.lookUp(QStringLiteral("psa"));
    EXPECT_TRUE(page.entryView()->toPlainText().contains(QStringLiteral("psa → pes")));
    // keyClicks with an empty string sends no key; setText(QString()) is what clears the field.
    QTest::keyClicks(page.searchField(), QStringLiteral(""));
    page.searchField()->setText(QString());
    QTest::keyClicks(page.searchField(), QStringLiteral("mou"));
    ASSERT_GE(page.headwordList()->count(), 1);
    // visualItemRect is in viewport coordinates, and item views take mouse events on their
    // viewport, so the click goes there.
    const QRect first = page.headwordList()->visualItemRect(page.headwordList()->item(0));
    QTest::mouseClick(page.headwordList()->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_TRUE(page.entryView()->toPlainText().contains(QStringLiteral("myš")));
}

TEST(DictionaryPage, CoreMeaningsLeadTheDataFollowsAndAFormIsMarked) {
    TemporaryDir dir;
    // The first of the six texts holds tab-separated rows of headword, part of speech and
    // meanings; the other five are empty. paths keeps only the address, so the data must outlive
    // the page.
    static const dict::ReviewedData reviewed = dict::ReviewedData::Parse(
        {"go\tverb\tjít; chodit\nhello\tinterj\tahoj\n", "", "", "", "", ""});
    dict::DictionaryPaths paths = WriteTestDictionary(dir.path());
    paths.reviewed = &reviewed;
    DictionaryPage page(paths, FakeVerbs());
    page.lookUp(QStringLiteral("went"));
    const QString text = page.entryView()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("(tvar slova went → go)"))) << text.toStdString();
    const qsizetype core = text.indexOf(QStringLiteral("sloveso: jít; chodit"));
    const qsizetype more = text.indexOf(QStringLiteral("další významy"));
    const qsizetype data = text.indexOf(QStringLiteral("odjet"));
    // The reviewed meanings come first, then the "další významy" heading, then FreeDict's meanings
    // such as "odjet".
    EXPECT_TRUE(core >= 0 && more > core && data > more) << text.toStdString();
    // The conjugation link stays, though the verb group is the lexicon's.
    EXPECT_TRUE(Links(page.entryView()).contains(QStringLiteral("conjugation:go")));
    page.lookUp(QStringLiteral("hello"));
    // "interj" is shown in Czech as "citoslovce".
    EXPECT_TRUE(page.entryView()->toPlainText().contains(QStringLiteral("citoslovce: ahoj")));
}

// The keyboard alone: Down from the field into the list, each row moved to
// shows its entry, Up from the first row back into the field.
TEST(DictionaryPage, ArrowsLeadFromTheFieldThroughTheListShowingEachEntry) {
    TemporaryDir dir;
    DictionaryPage page(WriteTestDictionary(dir.path()), FakeVerbs());
    page.resize(800, 500);
    page.show();
    page.activateWindow();
    // Without an active window, key clicks sent to the focus widget would not move focus as a
    // user's keys do.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    page.searchField()->setFocus();
    QTest::keyClicks(page.searchField(), QStringLiteral("chi"));
    ASSERT_EQ(Items(page.headwordList()).mid(0, 2), (QStringList{"child", "children"}));
    // Typing alone fills the list and leaves the entry as it was.
    EXPECT_FALSE(page.entryView()->toPlainText().contains(QStringLiteral("dítě")));

    // Down from the field enters row 0; Up from row 0 returns to the field, keeping row 0 current
    // and its entry shown; Down then enters row 0 again.
    const struct {
        Qt::Key key;
        bool inList;
        int row;
        const char* shown; // a word the entry then holds
    } steps[] = {
        {Qt::Key_Down, true, 0, "dítě"},
        {Qt::Key_Down, true, 1, "děti"},
        {Qt::Key_Up, true, 0, "dítě"},
        {Qt::Key_Up, false, 0, "dítě"},
        {Qt::Key_Down, true, 0, "dítě"},
    };
    for (const auto& step : steps) {
        // The key goes to whichever widget holds focus after the previous step, as a user's key
        // would.
        QTest::keyClick(QApplication::focusWidget(), step.key);
        SCOPED_TRACE(page.headwordList()->currentRow());
        EXPECT_EQ(page.headwordList()->hasFocus(), step.inList);
        EXPECT_EQ(page.searchField()->hasFocus(), !step.inList);
        EXPECT_EQ(page.headwordList()->currentRow(), step.row);
        EXPECT_TRUE(page.entryView()->toPlainText().contains(QString::fromUtf8(step.shown)))
            << page.entryView()->toPlainText().toStdString();
    }
}

TEST(DictionaryPage, LinksAskTheWindowForConjugationIrregularRowAndGrammarPlace) {
    TemporaryDir dir;
    DictionaryPage page(WriteTestDictionary(dir.path()), FakeVerbs());
    // The spies record each signal with its arguments; links are triggered by emitting
    // anchorClicked directly, without a click.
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
    // The place link carries two parts, delivered as two separate signal arguments.
    EXPECT_TRUE(Links(page.entryView()).contains(QStringLiteral("place:10:3542")));
    Q_EMIT page.entryView()->anchorClicked(QUrl(QStringLiteral("place:10:3542")));
    ASSERT_EQ(place.count(), 1);
    EXPECT_EQ(place[0][0].toString(), QStringLiteral("10"));
    EXPECT_EQ(place[0][1].toString(), QStringLiteral("3542"));
    // A noun has no conjugation link.
    page.lookUp(QStringLiteral("mouse"));
    // An entry for a noun offers no conjugation or irregular-forms link, so the entry has no link
    // at all.
    EXPECT_TRUE(Links(page.entryView()).isEmpty());
}

// The heading line: an English headword's transcription, a Czech one's
// with the stress mark before the syllable; then the irregular forms.
TEST(DictionaryPage, EntryShowsTranscriptionAndIrregularForms) {
    TemporaryDir dir;
    // "went" shows the entry of "go", so both headings start with "go"; the heading line must be
    // the first line of the text.
    DictionaryPage page(WriteTestDictionary(dir.path()), FakeVerbs());
    const struct {
        const char* word;
        const char* heading;
        const char* forms; // "" : no line of irregular forms
    } cases[] = {
        {"woman", "woman /ˈwʊmən/", "Nepravidelné tvary: woman — women"},
        {"go", "go /ɡəʊ/", "Nepravidelné tvary: go — went, gone"},
        {"went", "go /ɡəʊ/", "Nepravidelné tvary: go — went, gone"},
        {"žena", "žena /ˈʒena/", ""},
        {"mouse", "mouse /maʊs/", "Nepravidelné tvary: mouse — mice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        page.lookUp(QString::fromUtf8(c.word));
        const QString text = page.entryView()->toPlainText();
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.heading) + QLatin1Char('\n'))) << text.toStdString();
        if (*c.forms)
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.forms))) << text.toStdString();
        else
            EXPECT_FALSE(text.contains(QStringLiteral("Nepravidelné tvary"))) << text.toStdString();
    }
}

// With only the English-Czech index missing, the page reports no data and names all four packages.
// A look-up repeats the message and leaves the headword list empty.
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

TEST(DictionaryPage, ACacheFolderOthersMayWriteIsNotUsedAndTheFirstEntrySaysSo) {
    TemporaryDir dir;
    dict::DictionaryPaths paths = WriteTestDictionary(dir.path());
    paths.cacheDir = dir.path() + "/shared";
    // mkdir's mode is masked by the umask, so chmod sets 0777 exactly.
    ASSERT_EQ(::mkdir(paths.cacheDir.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(paths.cacheDir.c_str(), 0777), 0);
    // The page must refuse the folder others may write, say so once in the first entry while still
    // answering it, and leave the folder empty.
    DictionaryPage page(paths, FakeVerbs());
    page.lookUp(QStringLiteral("pes"));
    const QString text = page.entryView()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Mezipaměť slovníku ve složce"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("dog"))) << text.toStdString();
    page.lookUp(QStringLiteral("žena"));
    EXPECT_FALSE(page.entryView()->toPlainText().contains(QStringLiteral("Mezipaměť")));
    EXPECT_TRUE(std::filesystem::is_empty(paths.cacheDir));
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

namespace {

// The heading lines of the entries on show, in the viewport's coordinates.
QList<QRect> HeadingLines(const QTextBrowser* view) {
    // Level-3 heading blocks are the entries' heading lines. blockBoundingRect is in document
    // coordinates, so subtracting the scroll bars' values moves each rectangle into the viewport.
    QList<QRect> lines;
    const QPoint scrolled(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
    for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() == 3)
            lines << view->document()->documentLayout()->blockBoundingRect(b).toRect().translated(-scrolled);
    return lines;
}

// Finds the menu item by its Czech text; null when the menu lacks it.
QAction* PlayAction(QMenu& menu) {
    for (QAction* action : menu.actions())
        if (action->text() == QStringLiteral("Přehrát výslovnost"))
            return action;
    return nullptr;
}

// A shown page over the test dictionary, speaking through a recording engine.
class SpeakingPage : public ::testing::Test {
protected:
    // Engine availability is set before the page exists, so each test picks it together with the
    // size.
    void open(QSize size, bool speechAvailable = true) {
        engine.isAvailable = speechAvailable;
        pagePtr = std::make_unique<DictionaryPage>(WriteTestDictionary(dir.path()), FakeVerbs());
        pagePtr->setSpeechEngine(engine);
        pagePtr->resize(size);
        pagePtr->show();
    }
    DictionaryPage& page() { return *pagePtr; }

    TemporaryDir dir;
    FakeSpeechEngine engine;
    // Declared last, so the page is destroyed before the engine it speaks through and before the
    // folder whose files it reads.
    std::unique_ptr<DictionaryPage> pagePtr;
};

} // namespace

TEST_F(SpeakingPage, SpeakersBesideEnglishHeadwordsSayThem) {
    open({800, 500});
    DictionaryPage& page = this->page();

    // "went" shows the entry of "go" and its own: a speaker for each, on its heading line,
    // right of the headword.
    page.lookUp(QStringLiteral("went"));
    const QList<QRect> headings = HeadingLines(page.entryView());
    ASSERT_EQ(page.headwordSpeakers().size(), 2u);
    ASSERT_EQ(headings.size(), 2);
    QStringList said;
    for (std::size_t i = 0; i < 2; ++i) {
        SpeakerButton* speaker = page.headwordSpeakers()[i];
        EXPECT_TRUE(speaker->isVisible());
        EXPECT_TRUE(speaker->isEnabled());
        const QRect heading = headings[int(i)];
        // The speaker's vertical centre must fall within its heading line, and the speaker must
        // sit more than 10 px right of the line's left edge.
        EXPECT_TRUE(heading.contains(QPoint(heading.left() + 1, speaker->geometry().center().y())))
            << i << " speaker at " << speaker->geometry().y() << ", heading " << heading.y();
        EXPECT_GT(speaker->x(), heading.left() + 10);
        engine.log.clear();
        QTest::mouseClick(speaker, Qt::LeftButton);
        // Each click stops any speech first, then says the headword. The order of the two speakers
        // is not fixed, so the words are sorted before comparing.
        ASSERT_EQ(engine.log.size(), 2u);
        EXPECT_EQ(engine.log[0], "stop");
        said << QString::fromStdString(engine.log[1]);
    }
    said.sort();
    EXPECT_EQ(said, (QStringList{"say go", "say went"}));

    // The heading's context menu says it too; the text below offers no such item.
    auto menu = page.contextMenuAt(QPoint(headings[0].left() + 2, headings[0].center().y()));
    QAction* play = PlayAction(*menu);
    ASSERT_NE(play, nullptr);
    engine.log.clear();
    play->trigger();
    // The dictionary form reached from the typed one leads.
    EXPECT_EQ(page.englishHeadwordAt(headings[0].center()), QStringLiteral("go"));
    EXPECT_EQ(engine.log, (std::vector<std::string>{"stop", "say go"}));
    menu = page.contextMenuAt(QPoint(headings[0].left() + 2, headings[0].bottom() + 8));
    EXPECT_EQ(PlayAction(*menu), nullptr);

    // A Czech headword gets no speaker; the old speakers are gone.
    page.lookUp(QStringLiteral("pes"));
    const QList<QRect> czech = HeadingLines(page.entryView());
    ASSERT_FALSE(czech.isEmpty());
    EXPECT_TRUE(page.entryView()->toPlainText().startsWith(QStringLiteral("pes")));
    EXPECT_EQ(page.englishHeadwordAt(czech[0].center()), QString());
    // As many SpeakerButton children as listed speakers: the old buttons are destroyed, not merely
    // hidden.
    EXPECT_EQ(std::size_t(page.findChildren<SpeakerButton*>().size()), page.headwordSpeakers().size());
    auto czechMenu = page.contextMenuAt(czech[0].center());
    EXPECT_EQ(PlayAction(*czechMenu), nullptr);
}

TEST_F(SpeakingPage, SpeakerFollowsTheTextWhenItScrolls) {
    // At 500×160 the entry of "went" cannot fit, so the view scrolls.
    open({500, 160});
    DictionaryPage& page = this->page();
    page.lookUp(QStringLiteral("went"));
    ASSERT_EQ(page.headwordSpeakers().size(), 2u);
    QScrollBar* bar = page.entryView()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the entry must not fit the view";
    SpeakerButton* last = page.headwordSpeakers()[1];
    const int before = last->y();
    bar->setValue(bar->maximum());
    // After scrolling to the end, the second speaker has moved up by exactly the scroll distance
    // and still lines up with its heading.
    EXPECT_EQ(last->y(), before - bar->maximum());
    const QRect heading = HeadingLines(page.entryView()).at(1);
    EXPECT_TRUE(heading.contains(QPoint(heading.left() + 1, last->geometry().center().y())));
}

TEST_F(SpeakingPage, WithoutSpeechTheSpeakerAndItsMenuItemAreDisabledAndSayWhatToInstall) {
    open({800, 500}, false);
    DictionaryPage& page = this->page();
    page.lookUp(QStringLiteral("mouse"));
    ASSERT_EQ(page.headwordSpeakers().size(), 1u);
    SpeakerButton* speaker = page.headwordSpeakers()[0];
    EXPECT_FALSE(speaker->isEnabled());
    EXPECT_TRUE(speaker->toolTip().contains(QStringLiteral("speech-dispatcher-espeak-ng")));
    // Clicking the disabled speaker must not reach the engine; the log is checked empty at the
    // end.
    QTest::mouseClick(speaker, Qt::LeftButton);
    const QRect heading = HeadingLines(page.entryView()).at(0);
    auto menu = page.contextMenuAt(heading.center());
    QAction* play = PlayAction(*menu);
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->isEnabled());
    // The menu shows tooltips, so the disabled item can say what to install.
    EXPECT_TRUE(menu->toolTipsVisible());
    EXPECT_TRUE(engine.log.empty());
}

