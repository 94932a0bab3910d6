// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The dictionary and the workbook in the main window: the top strip's button
// and F2, the caption, the context menu's look-up, the topic "Pracovní sešit"
// with its exercises in the chapter list.
#include "MainFormFixture.h"
#include "WindowFeatures.h"

#include "ConjugationPage.h"
#include "DeferredPage.h"
#include "DictionaryPage.h"
#include "Ex3DButton.h"
#include "Sheet.h"
#include "TablePanel.h"
#include "TableRowCopy.h"
#include "TolvexApi.h"
#include "WordUnderMouse.h"
#include "ChapterPractice.h"
#include "WorkbookChapters.h"
#include "WorkbookPage.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBrowser>

namespace {

// This fixture adds a library binding done once for the suite and data and cache folders
// redirected into the test's temporary folder.
class StudyFeatures : public MainFormFixture {
protected:
    // Runs once before the suite's first test. The binding must return an empty string, or every
    // test in the suite is stopped.
    static void SetUpTestSuite() { ASSERT_EQ(BindTolvex(ExecutableDir()), QString()); }

    void SetUp() override {
        MainFormFixture::SetUp();
        // Progress and caches go to a test folder, never the user's.
        qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
        qputenv("XDG_CACHE_HOME", dir.filePath("cache").toUtf8());
    }
    void TearDown() override {
        // The base TearDown destroys the form first, so the form is gone while the variables still
        // point into the test folder. They are unset only afterwards.
        MainFormFixture::TearDown();
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CACHE_HOME");
    }
};

// The dictionary's page is made when first shown; its field must take the
// focus the button gives it at once, not only after the next event.
TEST(DeferredPageFocus, ContentMadeOnShowTakesTheFocusAtOnce) {
    // DeferredPage is given a factory that builds its content. The test records the line edit the
    // factory creates, so it can check that showing the page ran the factory at once.
    QWidget window;
    QLineEdit* field = nullptr;
    auto* page = new DeferredPage(
        [&field] {
            auto* content = new QWidget;
            field = new QLineEdit(content);
            return content;
        },
        &window);
    // The page is hidden before the window is shown, so the window's own show does not make the
    // content. Only the page's show below does.
    page->hide();
    // A second line edit exists so the focus has somewhere to be before the page's field asks for
    // it.
    new QLineEdit(&window); // where the focus is before
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    page->show();
    ASSERT_NE(field, nullptr);
    // No events are processed between show, setFocus and the checks, so the field must be visible
    // and focused immediately.
    field->setFocus();
    EXPECT_TRUE(field->isVisible());
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(StudyFeatures, CaptionSaysWhetherTheDictionariesAreThere) {
    TMainForm& form = createForm();
    // The expectation is taken from whether both dictd index files exist, one for each direction,
    // so the test passes on machines with or without the dictionaries.
    const bool installed = QFileInfo::exists("/usr/share/dictd/freedict-eng-ces.index") &&
                           QFileInfo::exists("/usr/share/dictd/freedict-ces-eng.index");
    EXPECT_EQ(DictionaryDataInstalled(), installed);
    // The title starts with a space in both forms, and adds the "verze bez slovníku" suffix only
    // when the data is missing.
    EXPECT_EQ(form.windowTitle(), installed ? " Brevanta" : " Brevanta - verze bez slovníku");
}

TEST_F(StudyFeatures, ButtonAndF2ShowTheDictionaryWithItsFieldFocused) {
    TMainForm& form = createForm();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // F2 must switch to page "2", titled "Slovník", with the dictionary's search field focused.
    QTest::keyClick(&form, Qt::Key_F2);
    EXPECT_EQ(form.pages()->activePageCaption(), "2");
    EXPECT_EQ(form.titleStrip()->text(), "Slovník");
    ASSERT_NE(form.features().dictionary->page(), nullptr);
    EXPECT_TRUE(form.features().dictionary->page()->searchField()->hasFocus());

    clickTopic(1);
    EXPECT_EQ(form.pages()->activePageCaption(), "10");
    auto* button = form.findChild<QWidget*>("DictionaryButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), "Slovník (F2)");
    EXPECT_TRUE(button->isVisible());
    // The button must not overlap a widget named SearchField. If there is no such widget, the
    // intersection with an empty QRect is empty and the check passes.
    EXPECT_TRUE(button->geometry().intersected(form.findChild<QWidget*>("SearchField")
                                                   ? form.findChild<QWidget*>("SearchField")->geometry()
                                                   : QRect())
                    .isEmpty());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(form.pages()->activePageCaption(), "2");
}

TEST_F(StudyFeatures, LookUpFromAPageLeadsToTheEntry) {
    // Without the data the test is skipped rather than failed.
    if (!DictionaryDataInstalled())
        GTEST_SKIP() << "Debian's FreeDict dictionaries are not installed";
    TMainForm& form = createForm();
    form.lookUp("went");
    EXPECT_EQ(form.pages()->activePageCaption(), "2");
    const QString entry = form.features().dictionary->page()->entryView()->toPlainText();
    // The look-up of the past form "went" must lead to the entry that contains "go" and the Czech
    // "jít".
    EXPECT_TRUE(entry.contains("go")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("jít")) << entry.toStdString();
}

TEST_F(StudyFeatures, WorkbookTopicListsItsExercisesAndStartsThem) {
    TMainForm& form = createForm();
    // Topic 12 shows page "3" and lists five exercises in the chapter list. Clicking an exercise
    // starts it, and clicking "Přehled" leaves the exercise.
    clickTopic(12);
    EXPECT_EQ(form.pages()->activePageCaption(), "3");
    EXPECT_EQ(form.titleStrip()->text(), "Pracovní sešit");
    ASSERT_EQ(form.chapterList()->count(), 5);
    EXPECT_EQ(form.chapterList()->item(0)->text(), "Nepravidelná slovesa");
    clickListItem(form.chapterList(), "Nepravidelná slovesa");
    ASSERT_NE(form.features().workbook->page(), nullptr);
    EXPECT_TRUE(form.features().workbook->page()->inExercise());
    clickListItem(form.chapterList(), "Přehled");
    EXPECT_FALSE(form.features().workbook->page()->inExercise());
}

// A mistake's link to the irregular verbs table shows the verb's row even
// when an earlier filter text would hide it.
TEST_F(StudyFeatures, TheWorkbooksTableLinkShowsItsVerbWhateverTheFilterHeld) {
    TMainForm& form = createForm();
    clickTopic(5);
    clickChapter(QStringLiteral("Nepravidelná"));
    Sheet* sheet = form.sheet(QStringLiteral("ScrollBox53"));
    auto* filter = sheet->findChild<QLineEdit*>(QStringLiteral("VerbFilter"));
    auto* infinitives = sheet->findChild<TTablePanel*>(QStringLiteral("TablePanelVerb1"));
    ASSERT_TRUE(filter && infinitives);
    // The row count is taken before filtering, to check later that the link brings back every row.
    const int all = infinitives->RowsCount();
    filter->setText(QStringLiteral("think"));
    // The filter "think" must hide most rows, leaving fewer than 5.
    ASSERT_LT(infinitives->RowsCount(), 5);

    clickTopic(12);
    clickListItem(form.chapterList(), "Nepravidelná slovesa");
    WorkbookPage* page = form.features().workbook->page();
    ASSERT_NE(page, nullptr);
    QLineEdit* first = nullptr;
    for (QLineEdit* e : page->findChildren<QLineEdit*>())
        if (e->isVisible() && !first) first = e;
    ASSERT_NE(first, nullptr);
    // "xx" is typed into the first visible field as a wrong answer, so that checking shows mistake
    // links.
    QTest::keyClicks(first, "xx");
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (b->text() == "Zkontrolovat") b->click();
    QLabel* links = nullptr;
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->text().contains("row:")) links = l;
    ASSERT_NE(links, nullptr);
    // The verb is cut out of the link text: for text holding row:think" the part after "row:" is
    // cut at the first quote, leaving "think".
    const QString verb = links->text().section("row:", 1).section('"', 0, 0);
    ASSERT_FALSE(verb.isEmpty());
    // The test emits the label's signal with that link, as clicking the link would.
    emit links->linkActivated("row:" + verb);

    EXPECT_EQ(form.pages()->activePageCaption(), "53");
    // Following the link must empty the filter and show all rows again, including the verb's own
    // row.
    EXPECT_TRUE(filter->text().isEmpty());
    EXPECT_EQ(infinitives->RowsCount(), all);
    EXPECT_TRUE(infinitives->Rows().contains(verb));
}

// "Procvičit" on a grammar page's title strip starts the workbook on the
// page's chapter; a wrong answer explains itself and "Pravidlo" shows the
// rule's place; the next item is answered right.
TEST_F(StudyFeatures, AGrammarPageOffersItsExercisesAndAMistakeLeadsBackToTheRule) {
    TMainForm& form = createForm();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // A place with no position only shows page "20".
    form.showPlace({QStringLiteral("20"), std::nullopt});
    auto* practise = form.findChild<ChapterPracticeButton*>(QStringLiteral("ChapterPractice"));
    ASSERT_NE(practise, nullptr);
    ASSERT_TRUE(practise->isVisible());
    EXPECT_EQ(practise->accessibleName(), "Procvičit: Přídavná jména");
    // A page without exercises does not offer any.
    form.showPlace({QStringLiteral("3"), std::nullopt});
    EXPECT_FALSE(practise->isVisible());
    form.showPlace({QStringLiteral("20"), std::nullopt});
    QTest::mouseClick(practise, Qt::LeftButton);

    EXPECT_EQ(activePage(), "3");
    WorkbookPage* page = form.features().workbook->page();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->inExercise());
    const QList<ChapterFile> chapters = BuiltInChapterExercises();
    // Finds the built-in "adjectives" exercise item whose text equals the shown prompt. It gives
    // nothing when no item matches, for example when another chapter's item is on screen.
    const auto shownItem = [&]() -> std::optional<ChapterItem> {
        const QString prompt = page->findChild<QLabel*>("WorkbookPrompt")->text();
        for (const ChapterFile& f : chapters)
            if (f.name == "adjectives")
                for (const ChapterItem& c : f.parsed.exercises.items)
                    if (c.text == prompt) return c;
        return std::nullopt;
    };
    // Answers each gap (or chooses the option) with the given words.
    const auto answer = [&](const ChapterItem& item, const std::function<QString(int gap)>& typed) {
        // For a choice item, the visible button whose "answer" property equals typed(0) is
        // clicked. For other items, each visible line edit gets typed(gap) with gap counting from
        // 0, and then "Zkontrolovat" is clicked.
        if (item.kind == ExerciseKind::Choice) {
            for (QPushButton* b : page->findChildren<QPushButton*>())
                if (b->isVisible() && b->property("answer").toString() == typed(0)) QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
        int gap = 0;
        for (QLineEdit* e : page->findChildren<QLineEdit*>())
            if (e->isVisible()) QTest::keyClicks(e, typed(gap++));
        for (QPushButton* b : page->findChildren<QPushButton*>())
            if (b->isVisible() && b->text() == "Zkontrolovat") QTest::mouseClick(b, Qt::LeftButton);
    };

    const std::optional<ChapterItem> first = shownItem();
    ASSERT_TRUE(first.has_value()) << page->findChild<QLabel*>("WorkbookPrompt")->text().toStdString();
    // A choice item gets an option not among the first answers. If every option is an answer, the
    // loop falls through to "qqq", which matches no option button. A gap item gets "qqq" in every
    // gap.
    answer(*first, [&](int) {
        // Wrong for a choice: an option that is no answer.
        if (first->kind == ExerciseKind::Choice)
            for (const QString& o : first->options)
                if (!first->answers[0].contains(o)) return o;
        return QStringLiteral("qqq");
    });
    EXPECT_EQ(page->findChild<QLabel*>("ChapterWhy")->text(), first->why);
    QLabel* links = page->findChild<QLabel*>("WorkbookLinks");
    ASSERT_TRUE(links->text().contains(">Pravidlo</a>"));
    // The click lands at x = 4, half way down the label, near the left edge where the label's text
    // starts.
    QTest::mouseClick(links, Qt::LeftButton, {}, QPoint(4, links->height() / 2));
    EXPECT_EQ(activePage(), first->place.page);

    // Back (Alt+Left) in the workbook, the next item is answered right.
    QTest::keyClick(form.topicTree(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(activePage(), "3");
    ASSERT_TRUE(page->inExercise());
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (b->isVisible() && b->text() == "Další") QTest::mouseClick(b, Qt::LeftButton);
    const std::optional<ChapterItem> second = shownItem();
    ASSERT_TRUE(second.has_value());
    ASSERT_NE(second->id, first->id);
    // The second item is answered right: each gap gets its first accepted answer, and a choice
    // item gets the first answer for gap 0.
    answer(*second, [&](int gap) { return second->answers[gap][0]; });
    EXPECT_TRUE(page->findChild<QLabel*>("ChapterWhy")->text().isEmpty());
    EXPECT_TRUE(links->text().isEmpty());
    bool right = false;
    // The check passes if any label on the page contains "Správně.".
    for (QLabel* l : page->findChildren<QLabel*>()) right = right || l->text().contains("Správně.");
    EXPECT_TRUE(right);
}

// A table's context menu on a grammar page offers the page's exercises too.
TEST_F(StudyFeatures, AGrammarPagesContextMenuOffersItsExercises) {
    TMainForm& form = createForm();
    form.showPlace({QStringLiteral("20"), std::nullopt});
    Sheet* sheet = form.pageSheet(QStringLiteral("20"));
    ASSERT_NE(sheet, nullptr);
    // A zero wait lets queued events run before the test looks for the sheet's table panel.
    QTest::qWait(0);
    auto* panel = sheet->findChild<TTablePanel*>();
    ASSERT_NE(panel, nullptr);
    // The point (20, 6) is in the panel's own coordinates, and mapToGlobal gives the matching
    // screen position. The fixture's popup handler records the menu's object name instead of
    // showing the menu.
    const QPoint row(20, 6);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, row, panel->mapToGlobal(row));
    QApplication::sendEvent(panel, &menuEvent);
    // Exactly one popup must have been asked for, and it must be the table copy menu.
    ASSERT_EQ(popups, QStringList{QStringLiteral("TableCopyMenu")});
    auto* copying = sheet->findChild<TableRowCopy*>(QStringLiteral("TableRowCopy"));
    ASSERT_NE(copying, nullptr);
    QAction* practise = nullptr;
    QStringList entries;
    for (QAction* action : copying->menu()->actions()) {
        entries << action->text();
        // The practice action is found by its object name. Every action's text is gathered for the
        // failure message.
        if (action->objectName() == "practise-adjectives") practise = action;
    }
    ASSERT_NE(practise, nullptr) << entries.join(", ").toStdString() << " " << activePage().toStdString();
    EXPECT_EQ(practise->text(), "Procvičit: Přídavná jména");
    practise->trigger();
    EXPECT_EQ(activePage(), "3");
    ASSERT_NE(form.features().workbook->page(), nullptr);
    EXPECT_TRUE(form.features().workbook->page()->inExercise());
}

TEST_F(StudyFeatures, SpeakerBesideTheVerbAndTranscriptionsOfItsForms) {
    TMainForm& form = createForm();
    // The test finishes building the pages, so the conjugation page exists without waiting for the
    // first picture.
    form.finishBuilding();
    ConjugationPage* page = form.features().conjugation->page();
    ASSERT_NE(page, nullptr);
    auto* speaker = page->sheet()->findChild<QWidget*>("SpeakButton");
    ASSERT_NE(speaker, nullptr);
    // The speaker must share its top edge with field 1 and lie to the right of the tense button.
    EXPECT_EQ(speaker->geometry().top(), page->edit(1)->geometry().top());
    EXPECT_GT(speaker->geometry().left(), page->tenseButton()->geometry().right());
    page->conjugate("read");
    // Conjugating the irregular verb "read" must put the transcription /red/ into field 2's
    // tooltip. The regular "work" that follows must clear it.
    EXPECT_TRUE(page->edit(2)->toolTip().contains("/red/")) << page->edit(2)->toolTip().toStdString();
    page->conjugate("work"); // no transcription for a regular verb
    EXPECT_TRUE(page->edit(2)->toolTip().isEmpty());
    // The same verb twice keeps its transcription, on the infinitive too.
    page->conjugate("read");
    page->conjugate("read");
    for (int edit : {2, 3, 9})
        EXPECT_TRUE(page->edit(edit)->toolTip().contains("/red/")) << "Edit" << edit;
}

TEST(WordUnderMouse, WordsAroundAPlace) {
    const struct {
        const char* text;
        int at;
        const char* word;
    } cases[] = {
        {"I went home.", 3, "went"},   {"I went home.", 1, ""},       {"don't stop", 2, "don't"},
        {"well-known", 6, "well-known"}, {"(ležet)", 3, "ležet"},     {"go – went", 3, ""},
        {"'quoted'", 3, "quoted"},     {"", 0, ""},                    {"abc", 7, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordAround(QString::fromUtf8(c.text), c.at), QString::fromUtf8(c.word)) << c.text;
}

} // namespace
