// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The window follows the reader: every way of showing a place leaves the
// tree, the title strip and the chapters as a click on the place's topic
// would; the keyboard reaches the conjugation and stops on "Konec"; the
// captions, the focus and the help window behave.
#include "ConjugationPage.h"
#include "Ex3DButton.h"
#include "FocusRing.h"
#include "MainFormFixture.h"
#include "WindowFeatures.h"
#include "SearchBox.h"
#include "StartUp.h"
#include "TablePanel.h"
#include "TolvexApi.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolTip>

namespace {

class ReaderFaults : public MainFormFixture {
protected:
    // The whole suite stops before any test runs if binding to the executable's directory returns
    // any text.
    static void SetUpTestSuite() { ASSERT_EQ(BindTolvex(ExecutableDir()), QString()); }

    // Keyboard tests need the form to be the active window, or the key clicks never reach the
    // focused widget; the wait makes sure activation has finished.
    void activate() {
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // ScrollBox57 is the sheet the tenses button shows (page "57"), which holds the conjugation
    // field, its button and its result labels.
    Sheet* sheet57() const { return form->sheet(QStringLiteral("ScrollBox57")); }
    QString label(const char* name) const {
        return sheet57()->labelCaption(QString::fromLatin1(name));
    }
    // Topics count from 1 and map to the top-level tree item topic − 1. A topic of 0 means the
    // page belongs to no topic, so the tree must have no current item at all.
    void expectTopic(int topic, int chapters) {
        if (topic == 0) { // a page no topic holds
            EXPECT_EQ(form->currentTopic(), 0);
            EXPECT_EQ(form->topicTree()->currentItem(), nullptr);
            EXPECT_EQ(form->chapterList()->count(), chapters);
            return;
        }
        const QString caption = form->topicTree()->topLevelItem(topic - 1)->text(0);
        EXPECT_EQ(form->currentTopic(), topic);
        ASSERT_TRUE(form->topicTree()->currentItem());
        EXPECT_EQ(form->topicTree()->currentItem()->text(0), caption);
        EXPECT_EQ(form->chapterList()->count(), chapters);
    }
};

// The cases run one after another on the same form, so each starts from the page the previous one
// left. The final check that code 999 changes nothing depends on the last case having left the
// about page ("0") shown.
TEST_F(ReaderFaults, EveryWayToAPlaceSetsTitleTreeAndChapters) {
    createForm();
    struct Case {
        const char* way;
        std::function<void()> go;
        const char* page;
        const char16_t* title;
        int topic;
        int chapters;
    };
    const Case cases[] = {
        {"index jump",
         [&] {
             clickTopic(11);
             clickIndex(QStringLiteral("Zájmena - Vztažná"));
         },
         "30", u"Zájmena", 3, 8},
        {"link panel",
         [&] {
             clickTopic(1);
             QWidget panel;
             // The panel stands in for a clicked link: its "Tag" property of 70 is what the
             // handler reads to pick the target. From ScrollBox55 it leads to page 54. The panel
             // only has to live while the signal is emitted.
             panel.setProperty("Tag", 70);
             Q_EMIT form->sheet(QStringLiteral("ScrollBox55"))->linkClicked(&panel);
         },
         "54", u"Slovesa", 5, 7},
        {"tenses button", [&] { clickTensesButton(); }, "57", u"Slovesa", 5, 7},
        {"chapter of another page",
         [&] {
             clickTopic(10);
             clickChapter(QStringLiteral("Časté chyby"));
         },
         "110", u"Různé", 10, 6},
        {"popup item",
         [&] {
             clickTopic(11);
             clickIndex(QStringLiteral("Can"));
             Sheet* modal = form->sheet(QStringLiteral("ScrollBox52"));
             // A mouse context-menu event on the viewport of ScrollBox52 opens its popup, and the
             // item with index 2 named MUST1 is then triggered.
             QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                                     modal->viewport()->mapToGlobal(QPoint(20, 20)));
             QApplication::sendEvent(modal->viewport(), &event);
             menuItem(2, "MUST1")->trigger();
         },
         "52", u"Slovesa", 5, 7},
        {"about topic then index", [&] {
             clickTopic(14);
             clickTopic(11);
         },
         "1", u"Rejstřík", 11, 0},
        {"place shown directly", [&] { form->showPlace({QStringLiteral("53"), std::nullopt}); },
         "53", u"Slovesa", 5, 7},
        {"workbook shown directly",
         [&] { form->showPlace({QStringLiteral("3"), std::nullopt}); }, "3", u"Pracovní sešit", 12, 5},
        {"dictionary button", [&] { clickButton("DictionaryButton"); }, "2", u"Slovník", 0, 0},
        {"about page directly",
         [&] { form->showPlace({QStringLiteral("0"), std::nullopt}); }, "0", u"O aplikaci", 14,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        c.go();
        EXPECT_EQ(activePage(), QString::fromLatin1(c.page));
        EXPECT_EQ(title(), QString::fromUtf16(c.title));
        expectTopic(c.topic, c.chapters);
    }
    // A code that names no page changes nothing.
    form->showPlace({QStringLiteral("999"), 3});
    EXPECT_EQ(activePage(), QStringLiteral("0"));
    EXPECT_EQ(title(), QStringLiteral("O aplikaci"));
}

// The spies are attached only after the index topic is shown, so they count the jump alone.
// Exactly one scroll change and one page switch mean the form goes straight to page 55 at its
// final position, with no intermediate page or second scroll.
TEST_F(ReaderFaults, AnIndexJumpScrollsOnceAndShowsNoOtherPage) {
    createForm();
    clickTopic(11);
    Sheet* sheet = form->sheet(QStringLiteral("ScrollBox55"));
    QSignalSpy scrolls(sheet->verticalScrollBar(), &QScrollBar::valueChanged);
    QSignalSpy pages(form->pages(), SIGNAL(currentChanged(int)));
    clickIndex(QStringLiteral("Slovesa - Předminulý čas"));
    EXPECT_EQ(activePage(), QStringLiteral("55"));
    EXPECT_EQ(scrolls.count(), 1);
    EXPECT_EQ(pages.count(), 1);
}

TEST_F(ReaderFaults, KeyboardSelectsKonecAndOnlyEnterOrAClickQuits) {
    createForm();
    activate();
    QTreeWidget* tree = form->topicTree();
    clickTopic(14);
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Down);
    // Moving down from topic 14 only selects "Konec"; the window stays open and page 0 stays
    // shown.
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Konec"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(activePage(), QStringLiteral("0"));
    QTest::keyClick(tree, Qt::Key_Up); // other topics act as they did
    EXPECT_EQ(form->currentTopic(), 14);
    QTest::keyClick(tree, Qt::Key_Down);
    QTest::keyClick(tree, Qt::Key_Return);
    // Return on "Konec" hides the form. A fresh form is then needed for the click case, where
    // clicking topic 15 also hides it.
    EXPECT_FALSE(form->isVisible());

    createForm();
    clickTopic(15);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ReaderFaults, TheConjugationButtonWorksFromTheKeyboard) {
    createForm();
    activate();
    clickTensesButton();
    auto* input = sheet57()->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* button = sheet57()->findChild<TEx3DButton*>(QStringLiteral("TenseButton"));
    ASSERT_TRUE(input && button);
    // The unfocused button's picture is the baseline: after Tab the grab must differ, which shows
    // that a focus frame is drawn.
    const QImage unfocused = button->grab().toImage();

    // Enter in the field stays as it was: it does not conjugate.
    input->setFocus();
    QTest::keyClicks(input, QStringLiteral("understand"));
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_EQ(input->text(), QStringLiteral("understand"));
    // Label124 stays empty after Return, which shows that no conjugation ran.
    EXPECT_EQ(label("Label124"), QString());

    // Tab reaches the button, which shows a focus frame; Space presses it.
    input->setText(QStringLiteral("go"));
    QTest::keyClick(input, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button);
    EXPECT_NE(button->grab().toImage(), unfocused);
    QTest::keyClick(button, Qt::Key_Space);
    auto* past = sheet57()->findChild<QLineEdit*>(QStringLiteral("Edit2"));
    EXPECT_EQ(past->text(), QStringLiteral("went"));

    // Alt+C from the field.
    input->setFocus();
    input->setText(QStringLiteral("bring"));
    // Alt+C conjugates while the focus is still in the field, and the button's tooltip must name
    // that shortcut.
    QTest::keyClick(input, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(past->text(), QStringLiteral("brought"));
    EXPECT_TRUE(button->toolTip().contains(QStringLiteral("Alt+C")));
}

TEST_F(ReaderFaults, FocusIsVisibleInTheTreeAndOnThePages) {
    createForm();
    activate();
    struct Case {
        const char* what;
        QWidget* widget;
    };
    clickTopic(3);
    const Case cases[] = {
        {"tree", form->topicTree()},
        {"chapters", form->chapterList()},
        {"sheet", form->sheet(QStringLiteral("ScrollBox3"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The ring is looked up only among the widget's direct children. The search field takes
        // the focus first, so every widget starts unfocused and its ring hidden.
        auto* ring = c.widget->findChild<FocusRing*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(ring);
        form->features().search->field()->setFocus();
        const QImage before = c.widget->grab().toImage();
        EXPECT_FALSE(ring->isVisible());
        c.widget->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(ring->isVisible());
        const QImage after = c.widget->grab().toImage();
        const QColor highlight = c.widget->palette().color(QPalette::Active, QPalette::Highlight);
        // With Tab focus, the middle pixels of the top and bottom rows take the palette's active
        // highlight colour; the unfocused top pixel must not, or the check would prove nothing.
        EXPECT_EQ(after.pixelColor(after.width() / 2, 0), highlight);
        EXPECT_EQ(after.pixelColor(after.width() / 2, after.height() - 1), highlight);
        EXPECT_NE(before.pixelColor(before.width() / 2, 0), highlight);
    }
}

TEST_F(ReaderFaults, EscapeClosesTheHelpWhichNamesTheShortcuts) {
    createForm();
    clickTopic(13);
    ASSERT_TRUE(help.isVisible());
    QApplication::setActiveWindow(&help);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    QTest::keyClick(help.memo(), Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
    // The help text is read after Escape has hidden the window. Besides the shortcuts, it must
    // hold its section headings, each followed by a line starting with "---".
    const QString text = help.memo()->toPlainText();
    for (const char* shortcut :
         {"Ctrl+F", "Alt+C", "Esc", "Enter", "Alt+šipka vlevo", "Ctrl+plus", "Ctrl+0"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shortcut))) << shortcut;
    EXPECT_TRUE(text.contains(QStringLiteral("KLÁVESOVÉ ZKRATKY\n---")));
    EXPECT_TRUE(text.contains(QStringLiteral("HLEDÁNÍ\n---")));
}

// Qt appends the application's display name to every caption it is not the
// end of; the program sets none, so the caption is shown as it is.
TEST_F(ReaderFaults, TheCaptionIsShownOnce) {
    // The start-up code can set the application font; the font is saved and put back so that later
    // tests render as before.
    const QFont font = QApplication::font();
    SetUpApplication();
    QApplication::setFont(font);
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    createForm();
    EXPECT_EQ(form->windowTitle(), MainWindowCaption());
    // The caption begins with a space and has exactly one of two forms, with or without the
    // dictionary suffix.
    EXPECT_TRUE(form->windowTitle() == QStringLiteral(" Brevanta") ||
                form->windowTitle() == QStringLiteral(" Brevanta - verze bez slovníku"));
}

} // namespace

namespace {

TEST_F(ReaderFaults, TheVerbTableHeaderStaysInViewAndCutCellsShowTheirText) {
    createForm();
    clickTopic(5);
    clickChapter(QStringLiteral("Nepravidelná"));
    Sheet* sheet = form->sheet(QStringLiteral("ScrollBox53"));
    auto* infinitive = sheet->findChild<TTablePanel*>(QStringLiteral("TablePanel470"));
    auto* meanings = sheet->findChild<TTablePanel*>(QStringLiteral("TablePanelVerb5"));
    ASSERT_TRUE(infinitive && meanings);
    const int top = infinitive->y();
    // Scrolled 600 px down, the header panel must sit at the viewport's top row, and the
    // viewport's pixels at its place must equal the panel's own picture, so no rows are painted
    // over it. Scrolling back to 0 must return the panel to its original y.
    sheet->setPosition(0, 600);
    ASSERT_EQ(sheet->verticalPosition(), 600);
    // The header's top row is the viewport's top row, over the rows.
    EXPECT_EQ(infinitive->mapTo(sheet->viewport(), QPoint(0, 0)).y(), 0);
    const QImage view = sheet->viewport()->grab().toImage();
    EXPECT_EQ(view.copy(infinitive->x() - sheet->horizontalPosition(), 0, infinitive->width(),
                        infinitive->height()),
              infinitive->grab().toImage());
    sheet->setPosition(0, 0);
    EXPECT_EQ(infinitive->y(), top);

    // The meanings are written to fit; a longer one (as a translation may
    // bring) shows whole in its tooltip, above the verb's transcription; one
    // that fits shows only the transcription.
    ASSERT_GE(meanings->Rows().size(), 2);
    const QString longMeaning = QStringLiteral("velmi dlouhý český význam, který se nevejde");
    meanings->Rows()[1] = longMeaning;
    // Rows are taken as equal in height, so the pitch is the panel height divided by the row
    // count; with 13 px rows, row 1 is probed at y = 13 + 6 = 19.
    const int pitch = meanings->height() / meanings->RowsCount();
    // A tooltip help event is sent straight to the panel, and the text of the tooltip it shows is
    // read back, or an empty string if none appears.
    auto tipAt = [&](int row) {
        const QPoint at(10, row * pitch + pitch / 2);
        QHelpEvent tip(QEvent::ToolTip, at, meanings->mapToGlobal(at));
        QApplication::sendEvent(meanings, &tip);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    auto* verbs = sheet->findChild<TTablePanel*>(QStringLiteral("TablePanelVerb1"));
    ASSERT_TRUE(verbs);
    // A row's transcription is expected to begin with the verb from the first column followed by "
    // /".
    const auto transcribed = [verbs](int row) { return verbs->Rows().value(row).trimmed() + QStringLiteral(" /"); };
    const QString first = tipAt(0);
    // Row 0's meaning fits, so its tooltip must not repeat it. Row 1's too-long meaning must come
    // first, on a line of its own.
    EXPECT_FALSE(first.contains(meanings->Rows().at(0).trimmed())) << first.toStdString();
    EXPECT_TRUE(first.contains(transcribed(0))) << first.toStdString();
    const QString second = tipAt(1);
    EXPECT_TRUE(second.startsWith(longMeaning + QLatin1Char('\n'))) << second.toStdString();
    EXPECT_TRUE(second.contains(transcribed(1))) << second.toStdString();
    // Hiding the tooltip keeps it from leaking into later tests.
    QToolTip::hideText();
}

} // namespace
