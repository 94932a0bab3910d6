// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The search field on the main window: where it stands, typing, the list of
// results, and the jump with its fading mark.
#include "SearchFixture.h"
#include "WindowFeatures.h"

#include "DictionaryHits.h"
#include "DictionaryPage.h"
#include "FoundMark.h"
#include "PageLibrary.h"
#include "SearchIndex.h"
#include "SearchJump.h"

#include <QLineEdit>
#include <QPointer>
#include <QTextBrowser>

namespace {

// The field shares the TensesButton's parent and lies entirely to its right; the window finds it
// by the object name "SearchField".
TEST_F(SearchFixture, FieldStandsRightOfTheTensesButton) {
    QWidget* tenses = form->findChild<QWidget*>(QStringLiteral("TensesButton"));
    ASSERT_NE(tenses, nullptr);
    EXPECT_EQ(box->parentWidget(), tenses->parentWidget());
    EXPECT_GT(box->geometry().left(), tenses->geometry().right());
    EXPECT_EQ(box->placeholderText(), QStringLiteral("Hledat…"));
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(form->findChild<SearchBox*>(QStringLiteral("SearchField")), box);
}

TEST_F(SearchFixture, TheWindowHasOneField) {
    EXPECT_EQ(form->findChildren<SearchBox*>().size(), 1);
}

// Clicks the centre of the MĚSÍCE row: page 100 must become active, the list must close, and a
// FoundMark must appear on sheet ScrollBox10's content.
TEST_F(SearchFixture, AClickOnAResultShowsItsPlace) {
    type(QStringLiteral("mesice"));
    const int row = resultRow(QStringLiteral("MĚSÍCE"));
    ASSERT_GE(row, 0);
    QListWidget* list = results();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
    EXPECT_EQ(activePage(), QStringLiteral("100"));
    EXPECT_FALSE(list->isVisible());
    EXPECT_NE(sheet("ScrollBox10")->content()->findChild<FoundMark*>(), nullptr);
}

// Ctrl+F is sent to the topic tree, not to the field, so the field must take focus from elsewhere
// in the window; Escape then both empties the field and closes the list.
TEST_F(SearchFixture, CtrlFFocusesTheFieldAndEscapeClearsIt) {
    form->topicTree()->setFocus();
    QTest::keyClick(form->topicTree(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(box->hasFocus());

    QTest::keyClicks(box, QStringLiteral("mesice"));
    EXPECT_TRUE(results()->isVisible());
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_FALSE(results()->isVisible());
}

// One letter shows no list; "pridavna" shows at most 50 rows with the grammar's "Přídavná jména"
// among them, and a query with no match closes the list again.
TEST_F(SearchFixture, ListShowsMatchesFromTwoCharactersOn) {
    type(QStringLiteral("p"));
    EXPECT_FALSE(results()->isVisible());
    type(QStringLiteral("pridavna"));
    ASSERT_TRUE(results()->isVisible());
    ASSERT_GE(firstGrammarRow(), 0);
    EXPECT_TRUE(results()->item(firstGrammarRow())->text().contains(QStringLiteral("Přídavná jména")));
    EXPECT_LE(results()->count(), 50);
    // The list lies under the field, inside the window.
    const QPoint fieldBottom = box->mapTo(form.get(), QPoint(0, box->height()));
    // The list's top-left corner is the field's bottom-left corner in window coordinates, and its
    // bottom edge stays within the window's height.
    EXPECT_EQ(results()->geometry().topLeft(), fieldBottom);
    EXPECT_LE(results()->geometry().bottom(), form->height());

    type(QStringLiteral("zzqq"));
    EXPECT_FALSE(results()->isVisible());
}

// Chooses the row holding needle by the keyboard and returns the mark.
struct Jump {
    const char* query;
    const char16_t* row;
    const char* page;
    const char* sheet;
    const char16_t* topic; // the title strip and the tree's selection afterwards
    // The number of rows the chapter list must hold after the jump.
    int chapters;
};

// Each jump types a query, moves down to the expected row with the arrow key and presses Return;
// then the page, the mark, the title strip, the tree's selection and the chapter list are checked.
TEST_F(SearchFixture, EnterShowsThePlaceMarkedAndTheNavigationFollows) {
    const Jump jumps[] = {
        {"Měsíce", u"Různé  —  MĚSÍCE", "100", "ScrollBox10", u"Různé", 6},
        {"minulým", u"minulým příčestím", "55", "ScrollBox55", u"Slovesa", 7},
        {"went", u"go, went, gone", "53", "ScrollBox53", u"Slovesa", 7},
        {"pridavna", u"—  Přídavná jména", "20", "ScrollBox2", u"Přídavná jména", 0},
        {"trpny tvar", u"TRPNÝ TVAR", "54", "ScrollBox54", u"Slovesa", 7},
        {"vety", u"Věty  —  VĚTY JEDNODUCHÉ", "90", "ScrollBox9", u"Věty", 2},
    };
    for (const Jump& jump : jumps) {
        SCOPED_TRACE(jump.query);

        type(QString::fromUtf8(jump.query));
        const int row = resultRow(QString::fromUtf16(jump.row));
        ASSERT_GE(row, 0);
        // Starts from whichever row the list made current, pressing Down once per row up to the
        // target.
        for (int i = results()->currentRow(); i < row; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(results()->currentRow(), row);
        QTest::keyClick(box, Qt::Key_Return);

        EXPECT_FALSE(results()->isVisible());
        EXPECT_EQ(activePage(), QString::fromLatin1(jump.page));
        Sheet* s = sheet(jump.sheet);
        auto* mark = s->content()->findChild<FoundMark*>();
        ASSERT_NE(mark, nullptr);
        // The visible part of the sheet in content coordinates: the scroll positions give its
        // corner, the viewport's size its extent.
        const QRect view(s->horizontalPosition(), s->verticalPosition(), s->viewport()->width(),
                         s->viewport()->height());
        EXPECT_TRUE(view.contains(mark->geometry().center()))
            << mark->geometry().y() << " in " << view.y() << "+" << view.height();
        const QString topic = QString::fromUtf16(jump.topic);
        EXPECT_EQ(title(), topic);
        ASSERT_TRUE(form->topicTree()->currentItem());
        EXPECT_EQ(form->topicTree()->currentItem()->text(0), topic);
        EXPECT_EQ(form->chapterList()->count(), jump.chapters);
        // Deleted so that a later jump on the same sheet cannot find this mark instead of its own.
        delete mark;
    }
}

// "known" sits far down page 53's table, so the sheet must scroll past 500 px. The mark reaches 2
// px above the row, so its top plus 2, minus the scroll offset, is the row's distance from the
// view's top edge.
TEST_F(SearchFixture, JumpScrollsALongPage) {
    Sheet* verbs = sheet("ScrollBox53");
    type(QStringLiteral("known"));
    const int row = resultRow(QStringLiteral("know, knew, known"));
    ASSERT_GE(row, 0);
    box->activateRow(row);
    EXPECT_EQ(activePage(), QStringLiteral("53"));
    EXPECT_GT(verbs->verticalPosition(), 500); // "know" is far down the table
    auto* mark = verbs->content()->findChild<FoundMark*>();
    ASSERT_NE(mark, nullptr);
    // The row stands kJumpContext below the top edge of the view.
    EXPECT_EQ(mark->geometry().top() + 2 - verbs->verticalPosition(), kJumpContext);
}

// For each memo line of page 55, the rectangle that FoundRect finds on the sheet must lie inside
// its memo and be at least 10 px tall. More than 20 lines must be checked, so the test cannot pass
// while checking none.
TEST_F(SearchFixture, MemoLinesAreFoundWhereTheMemoLaysThemOut) {
    const SearchIndex index = BuildSearchIndex(PageLibrary::builtIn().pages(), {});
    Sheet* tenses = sheet("ScrollBox55");
    int checked = 0;
    QRect previous;
    int previousElement = -1;
    for (const SearchEntry& entry : index.entries()) {
        if (entry.pageCode != QLatin1String("55") || entry.kind != SearchKind::MemoLine)
            continue;
        const QRect memo = tenses->elements().at(entry.elementIndex).rect;
        const QRect line = FoundRect(tenses, entry);
        EXPECT_TRUE(memo.contains(line)) << entry.text.toStdString();
        EXPECT_GE(line.height(), 10) << entry.text.toStdString();
        if (entry.elementIndex == previousElement) {
            // Successive lines of one memo move downward: a line's top is at or below the previous
            // line's bottom pixel, so lines may touch but never overlap.
            EXPECT_GT(line.top(), previous.bottom() - 1) << entry.text.toStdString();
        }
        previous = line;
        previousElement = entry.elementIndex;
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

// The pixel under the mark's centre is grabbed at once and again after the mark has gone; the
// first must be closer to the palette's Highlight colour, measured as the sum of channel
// differences.
TEST_F(SearchFixture, TheMarkShowsOnTheSheetAndFadesAway) {
    type(QStringLiteral("mesice"));
    box->activateRow(resultRow(QStringLiteral("MĚSÍCE")));
    Sheet* s = sheet("ScrollBox10");
    QPointer<FoundMark> mark = s->content()->findChild<FoundMark*>();
    ASSERT_TRUE(mark);
    const QPoint inView =
        mark->geometry().center() - QPoint(s->horizontalPosition(), s->verticalPosition());
    const QColor highlight = s->palette().color(QPalette::Highlight);
    auto distance = [&](QColor c) {
        return std::abs(c.red() - highlight.red()) + std::abs(c.green() - highlight.green()) +
               std::abs(c.blue() - highlight.blue());
    };
    const QColor marked = s->viewport()->grab().toImage().pixelColor(inView);
    // The QPointer turns null when the FoundMark is deleted, so the wait ends only once the mark
    // has removed itself, within kFadeMs plus two seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mark.isNull(); }, FoundMark::kFadeMs + 2000));
    const QColor plain = s->viewport()->grab().toImage().pixelColor(inView);
    EXPECT_LT(distance(marked), distance(plain));
}

// Typing a past form must offer its verb's conjugation: choosing it opens page 57 with the base
// form in Edit1 and the past form in Edit2.
TEST_F(SearchFixture, AVerbFormOffersTheConjugationOfItsVerb) {
    const struct {
        const char* typed;
        const char* verb;
        const char* past;
    } cases[] = {{"went", "go", "went"}, {"understood", "understand", "understood"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(QString::fromLatin1(c.typed));
        ASSERT_TRUE(results()->isVisible());
        // The offer is the first row after the dictionary's.
        const int offer = firstGrammarRow();
        ASSERT_GE(offer, 0);
        EXPECT_TRUE(results()->item(offer)->text().endsWith(QString::fromLatin1(c.verb)));
        // Presses Down once for each row above the offer.
        for (int i = 0; i < offer; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(activePage(), QStringLiteral("57"));
        Sheet* page57 = sheet("ScrollBox57");
        auto* input = page57->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        auto* past = page57->findChild<QLineEdit*>(QStringLiteral("Edit2"));
        ASSERT_TRUE(input && past);
        EXPECT_EQ(input->text(), QString::fromLatin1(c.verb));
        EXPECT_EQ(past->text(), QString::fromLatin1(c.past));
    }
}

// A dictionary that answers as the test says, recording the queries.
struct FakeDictionary {
    // Whether the lookup answers with hits; closed, it returns an empty list.
    bool open = false;
    // Counts calls to the box's request to open the dictionary.
    int openRequests = 0;
    QVector<DictionaryHit> hits;
    // Every query the box passed to the lookup, in order, whether or not the dictionary was open.
    QStringList queries;
};

// Both callbacks capture fake by reference, so it has to outlive every call the box can make
// during the test.
void install(SearchBox* box, FakeDictionary& fake) {
    box->setDictionaryLookup(
        [&fake](const QString& query) {
            fake.queries << query;
            return fake.open ? fake.hits : QVector<DictionaryHit>{};
        },
        [&fake] { ++fake.openRequests; });
}

// Seven headwords are offered, but since the grammar also holds "went" only
// kDictionaryHitsBeforeGrammar lines precede it, and the exact headword "went" leads although
// "wench" and "wend" come first in the hits. Hits flagged true are labelled English to Czech.
TEST_F(SearchFixture, DictionaryHitsComeFirstAFewAndLeadToTheEntry) {
    FakeDictionary fake;
    fake.open = true;
    for (const char* word : {"wench", "wend", "went", "wentletrap", "wenzel", "wenny", "wens"})
        fake.hits.append({QString::fromLatin1(word), true});
    install(box, fake);
    form->topicTree()->setFocus();
    type(QStringLiteral("went"));
    EXPECT_EQ(fake.openRequests, 1); // asked once, at the first search
    ASSERT_TRUE(results()->isVisible());
    // The grammar holds "went": two dictionary lines, then the grammar.
    ASSERT_EQ(firstGrammarRow(), kDictionaryHitsBeforeGrammar);
    EXPECT_EQ(results()->item(0)->text(), QStringLiteral("Slovník  —  went  (anglicky → česky)"));
    EXPECT_TRUE(results()->item(kDictionaryHitsBeforeGrammar)->text().startsWith(QStringLiteral("Časování slovesa")));
    EXPECT_GE(resultRow(QStringLiteral("go, went, gone")), kDictionaryHitsBeforeGrammar);

    // Enter on the first row shows that entry on the dictionary page.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(results()->isVisible());
    EXPECT_EQ(activePage(), QStringLiteral("2"));
    ASSERT_NE(form->features().dictionary->page(), nullptr);
    EXPECT_EQ(form->features().dictionary->page()->searchField()->text(), QStringLiteral("went"));
}

// Where the dictionary's lines stand among the grammar's: the row of each
// dictionary line, "G" for the grammar's (and the verb's) rows in between.
TEST_F(SearchFixture, AtMostTwoDictionaryLinesStandBeforeTheGrammarUnlessTheQueryIsOnlyAWord) {
    FakeDictionary fake;
    fake.open = true;
    install(box, fake);
    const struct {
        const char* query;
        QStringList headwords;
        QStringList expected; // headwords, "G" for the grammar's rows
    } cases[] = {
        // "since" is taught on the pages: its own headword and one more lead.
        {"since",
         {"sincere", "sincerely", "since", "sincerity", "sinecure"},
         {"since", "sincere", "G", "sincerely", "sincerity", "sinecure"}},
        // "sincere" is no word of the pages: the dictionary answers first.
        {"sincere",
         {"sincere", "sincerely", "sincerity"},
         {"sincere", "sincerely", "sincerity"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        fake.hits.clear();
        for (const QString& headword : c.headwords)
            fake.hits.append({headword, true});
        type(QString::fromLatin1(c.query));
        ASSERT_TRUE(results()->isVisible());
        QStringList order;
        for (int i = 0; i < results()->count(); ++i) {
            // A dictionary line splits on double spaces into "Slovník", "—", the headword and the
            // direction, so section 2 is the headword; each run of grammar rows collapses into one
            // "G".
            const QString text = results()->item(i)->text();
            if (text.startsWith(QStringLiteral("Slovník  —  ")))
                order << text.section(QStringLiteral("  "), 2, 2);
            else if (order.isEmpty() || order.last() != QLatin1String("G"))
                order << QStringLiteral("G");
        }
        EXPECT_EQ(order, c.expected);
    }
}

// While the dictionary is still opening, the lookup is asked but answers nothing, so the grammar
// fills the list alone. Once it opens, its two lines arrive at the top, and the row the reader
// moved to stays current.
TEST_F(SearchFixture, HitsOfADictionaryStillOpeningArriveLaterAndKeepTheRowChosen) {
    FakeDictionary fake;
    fake.hits = {{QStringLiteral("mesic"), false}, {QStringLiteral("měsíce"), false}};
    install(box, fake);
    type(QStringLiteral("mesice"));
    ASSERT_TRUE(results()->isVisible());
    // Not open yet: the grammar answers alone, at once.
    EXPECT_EQ(firstGrammarRow(), 0);
    EXPECT_FALSE(fake.queries.isEmpty());
    const int grammarRows = results()->count();
    QTest::keyClick(box, Qt::Key_Down);
    const QString chosen = results()->currentItem()->text();

    fake.open = true;
    box->dictionaryOpened();
    EXPECT_TRUE(box->dictionaryOpen());
    EXPECT_EQ(results()->count(), grammarRows + 2);
    // The exact headword "měsíce" leads; hits flagged false are labelled Czech to English.
    EXPECT_EQ(results()->item(0)->text(), QStringLiteral("Slovník  —  měsíce  (česky → anglicky)"));
    EXPECT_EQ(results()->currentItem()->text(), chosen);

    // A reader who had not moved starts at the top, on the dictionary.
    fake.open = false;
    type(QStringLiteral("mesice"));
    fake.open = true;
    box->dictionaryOpened();
    EXPECT_EQ(results()->currentRow(), 0);
    // With the list closed nothing is shown.
    QTest::keyClick(box, Qt::Key_Escape);
    // After Escape the list stays closed even though the dictionary's answer arrives.
    box->dictionaryOpened();
    EXPECT_FALSE(results()->isVisible());
}

// Runs only with Debian's FreeDict data installed. Focusing the field opens the dictionary, within
// 30 seconds. Then "zena" must offer "žena" with a dictionary line on row 0, the grammar starting
// within kMaxDictionaryHits rows, and that row leading to an entry mentioning "woman".
TEST_F(SearchFixture, DebianDictionaryOpensOnFocusAndItsHeadwordsAreOffered) {
    if (!DictionaryDataInstalled())
        GTEST_SKIP() << "Debian's FreeDict dictionaries are not installed";
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->dictionaryOpen(); }, 30000));
    type(QStringLiteral("zena"));
    ASSERT_GE(resultRow(QStringLiteral("Slovník  —  žena  (česky → anglicky)")), 0);
    EXPECT_EQ(resultRow(QStringLiteral("Slovník")), 0);
    EXPECT_LE(firstGrammarRow(), kMaxDictionaryHits);
    box->activateRow(0);
    EXPECT_EQ(activePage(), QStringLiteral("2"));
    EXPECT_TRUE(form->features().dictionary->page()->entryView()->toPlainText().contains(QStringLiteral("woman")));
}

} // namespace
