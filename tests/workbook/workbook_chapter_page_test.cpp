// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// A grammar chapter's exercises on the workbook page, with real widgets: the
// task, one field per gap or the options as buttons, each gap marked, the
// explanation and the link to the rule after a mistake, and the overview's
// list of chapters.

#include "ChapterPractice.h"
#include "WorkbookChapters.h"
#include "WorkbookPage.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QList<ChapterFile> Chapters() {
    const auto file = [](const char* name, const char* text) {
        ParsedExercises parsed = ParseChapterExercises(QString::fromUtf8(text));
        EXPECT_TRUE(parsed.errors.isEmpty()) << name;
        return ChapterFile{QString::fromLatin1(name), parsed};
    };
    return {
        file("articles", "chapter Členy\nplace 10 3542\n\n"
                         "item two-apples\nkind gap\ntext There ___ (be) two ___ (apple) on the table.\nanswer are\n"
                         "answer apples\nwhy Dvě jablka jsou množné číslo: there are two apples.\nplace 10 3600\n"),
        file("nouns", "chapter Podstatná jména\nplace 12\n\n"
                      "item mice\nkind gap\ntext Two ___ (mouse) ran away.\nanswer mice\n"
                      "why Mouse má nepravidelné množné číslo mice.\n"),
        file("tenses", "chapter Časy\nplace 55 111\n\n"
                       "item went\nkind choice\ntext She ___ home yesterday.\noptions go | went | gone\n"
                       "answer went\nwhy Yesterday chce minulý čas prostý.\n"),
    };
}

class ChapterPageTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QDate today{2026, 12, 16};
    WorkbookSession session{dir.filePath("progress.json"), [this] { return today; }};
    std::unique_ptr<WorkbookPage> page;

    void SetUp() override {
        session.open();
        session.setItems(Exercise::Chapter, ChapterWorkbookItems(Chapters()));
        page = std::make_unique<WorkbookPage>(&session);
        page->setChapters(Chapters());
        page->resize(600, 500);
        page->show();
        QApplication::setActiveWindow(page.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    }

    QLabel* label(const char* name) { return page->findChild<QLabel*>(QString::fromLatin1(name)); }
    QString verdict() {
        for (QLabel* l : page->findChildren<QLabel*>())
            if (l->text().contains("Správně") || l->text().contains("Chyba") || l->text().contains("Překlep"))
                return l->text();
        return {};
    }
    void type(const QString& text) {
        ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
};

TEST_F(ChapterPageTest, AWrongAnswerIsMarkedGapByGapAndLeadsToItsRule) {
    page->startChapter("articles");
    ASSERT_TRUE(page->inExercise());
    EXPECT_EQ(label("ChapterTask")->text(), "Doplňte:");
    EXPECT_EQ(label("WorkbookPrompt")->text(), "There ___ (be) two ___ (apple) on the table.");
    // One field per gap, named for a screen reader; the options are hidden.
    QList<QLineEdit*> shown;
    for (QLineEdit* e : page->findChildren<QLineEdit*>())
        if (e->isVisible()) shown << e;
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0]->accessibleName(), "1. mezera");
    EXPECT_FALSE(page->findChild<QPushButton*>("option-1")->isVisible());

    // The first gap right, the second wrong: Enter moves on, then checks.
    type("are");
    key(Qt::Key_Return);
    type("apple");
    key(Qt::Key_Return);
    const QString marked = verdict();
    EXPECT_TRUE(marked.contains("Chyba")) << marked.toStdString();
    EXPECT_TRUE(marked.contains("1. mezera: <span style=\"color:#007000\">správně</span>")) << marked.toStdString();
    EXPECT_TRUE(marked.contains("2. mezera: napsáno:")) << marked.toStdString();
    EXPECT_TRUE(marked.contains("<b>apples</b>"));
    EXPECT_TRUE(marked.contains("Celá věta: <i>There are two apples on the table.</i>"));
    EXPECT_EQ(label("ChapterWhy")->text(), "Dvě jablka jsou množné číslo: there are two apples.");

    // "Pravidlo" leads to the item's own place, not the chapter's.
    QLabel* links = label("WorkbookLinks");
    ASSERT_TRUE(links->text().contains(">Pravidlo</a>"));
    QSignalSpy rule(page.get(), &WorkbookPage::ruleRequested);
    QTest::mouseClick(links, Qt::LeftButton, {}, QPoint(4, links->height() / 2));
    ASSERT_EQ(rule.size(), 1);
    EXPECT_EQ(rule[0][0].value<RulePlace>(), (RulePlace{"10", 3600}));

    // "Další" goes on (Enter on the link would follow it again); the session of one item is over.
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (b->isVisible() && b->text() == "Další") QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(label("WorkbookPrompt")->text().startsWith("Hotovo: 0 z 1"));

    // The item comes back with today's mistakes; now right, and no explanation.
    page->repeatMistakes();
    type("are");
    key(Qt::Key_Tab);
    type("Apples");
    key(Qt::Key_Return);
    EXPECT_TRUE(verdict().startsWith("<b style=\"color:#007000\">Správně.</b>")) << verdict().toStdString();
    EXPECT_TRUE(label("ChapterWhy")->text().isEmpty());
    EXPECT_TRUE(label("WorkbookLinks")->text().isEmpty());
}

TEST_F(ChapterPageTest, OneLetterOffIsCalledATypo) {
    page->startChapter("nouns");
    type("mive");
    key(Qt::Key_Return);
    const QString shown = verdict();
    EXPECT_TRUE(shown.contains("Překlep.")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Překlep? Správně: <b>mice</b>")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("Chyba"));
    // Not known yet: it is among the mistakes to repeat.
    EXPECT_EQ(session.mistakesToRepeat(Exercise::Chapter), QStringList{"kapitola:nouns:mice"});
}

TEST_F(ChapterPageTest, AChoiceIsMadeWithTheKeyboardOnItsButtons) {
    page->startChapter("tenses");
    EXPECT_EQ(label("ChapterTask")->text(), "Vyberte:");
    for (QLineEdit* e : page->findChildren<QLineEdit*>()) EXPECT_FALSE(e->isVisible());
    auto* first = page->findChild<QPushButton*>("option-1");
    auto* second = page->findChild<QPushButton*>("option-2");
    ASSERT_TRUE(first->isVisible());
    EXPECT_EQ(second->accessibleName(), "Možnost 2: went");
    EXPECT_FALSE(page->findChild<QPushButton*>("option-4")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), first);
    QPushButton* check = nullptr;
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (b->text() == "Zkontrolovat") check = b;
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->isVisible()); // the choice itself checks

    // Tab to the second option, Enter chooses it; Enter again goes on.
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), second);
    key(Qt::Key_Return);
    EXPECT_TRUE(verdict().contains("Správně")) << verdict().toStdString();
    EXPECT_FALSE(second->isEnabled());
    EXPECT_TRUE(check->isVisible());
    EXPECT_EQ(check->text(), "Další");
    key(Qt::Key_Return);
    EXPECT_TRUE(label("WorkbookPrompt")->text().startsWith("Hotovo: 1 z 1"));
}

TEST_F(ChapterPageTest, TheOverviewListsTheChaptersWithTheShareLearntAndStartsOne) {
    auto* list = page->findChild<QListWidget*>("ChapterList");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->accessibleName(), "Cvičení ke kapitolám");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "Členy – naučeno 0 % (0 z 1)");
    EXPECT_EQ(list->item(1)->text(), "Podstatná jména – naučeno 0 % (0 z 1)");

    // A mistake counts as one to repeat today.
    page->startChapter("nouns");
    type("rats");
    key(Qt::Key_Return);
    page->showOverview();
    EXPECT_EQ(list->item(1)->text(), "Podstatná jména – naučeno 0 % (0 z 1), k opakování dnes: 1");

    // Enter on a chapter starts it.
    list->setFocus();
    list->setCurrentRow(2);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(page->inExercise());
    EXPECT_EQ(label("WorkbookPrompt")->text(), "She ___ home yesterday.");
}

// "Procvičit" offers the chapters of the page shown: one is started at a
// click, several are chosen in the button's menu; the context menu names each.
TEST(ChapterPractice, TheButtonAndTheContextMenuOfferThePagesChapters) {
    const QList<ChapterFile> chapters = Chapters();
    QStringList started;
    QWidget strip;
    ChapterPracticeButton* button = nullptr;
    // Starting a chapter shows the workbook: the button is set to that page at once.
    const auto practise = [&](const QString& chapter) {
        button->setPage("3");
        started << chapter;
    };
    button = new ChapterPracticeButton(chapters, practise, &strip);
    strip.show();

    button->setPage("55");
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(button->accessibleName(), "Procvičit: Časy");
    EXPECT_EQ(button->menu(), nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(started, QStringList{"tenses"});

    EXPECT_FALSE(button->isVisible());

    QList<ChapterFile> samePage = chapters;
    samePage[1].parsed.exercises.place.page = "10";
    ChapterPracticeButton several(samePage, [&](const QString& chapter) {
        several.setPage("3");
        started << chapter;
    }, &strip);
    several.setPage("10");
    EXPECT_EQ(several.offered(), (QStringList{"articles", "nouns"}));
    ASSERT_NE(several.menu(), nullptr);
    const QList<QAction*> entries = several.menu()->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[1]->text(), "Podstatná jména");
    entries[1]->trigger();
    EXPECT_EQ(started.last(), "nouns");
    EXPECT_FALSE(several.isVisible());

    QMenu menu;
    AddChapterPractice(menu, samePage, "10", [&](const QString& chapter) { started << chapter; });
    QStringList texts;
    for (QAction* a : menu.actions())
        if (!a->isSeparator()) texts << a->text();
    EXPECT_EQ(texts, (QStringList{"Procvičit: Členy", "Procvičit: Podstatná jména"}));
    menu.actions().last()->trigger();
    EXPECT_EQ(started.last(), "nouns");
    QMenu none;
    AddChapterPractice(none, samePage, "99", [](const QString&) {});
    EXPECT_TRUE(none.actions().isEmpty());
}

} // namespace
