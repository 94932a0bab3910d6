// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Keyboard use of the chapter list, the index and the popup menus.
#include "SearchFixture.h"
#include "WindowFeatures.h"

#include "ConjugationLayout.h"

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

void selectTopic(QTreeWidget* tree, int topic) {
    tree->setCurrentItem(tree->topLevelItem(topic - 1));
}

TEST_F(SearchFixture, ArrowsMoveInTheChapterListAndEnterActs) {
    selectTopic(form->topicTree(), 1);
    QListWidget* chapters = form->chapterList();
    Sheet* nouns = sheet("ScrollBox1");
    nouns->setPosition(0, 0);
    chapters->setFocus();
    chapters->setCurrentRow(0);
    const int target = chapters->row(
        chapters->findItems(QStringLiteral("Množné číslo"), Qt::MatchExactly).value(0));
    ASSERT_GT(target, 0);
    for (int i = 0; i < target; ++i)
        QTest::keyClick(chapters, Qt::Key_Down);
    ASSERT_EQ(chapters->currentRow(), target);
    EXPECT_EQ(nouns->verticalPosition(), 0); // moving the selection does nothing

    QTest::keyClick(chapters, Qt::Key_Return);
    EXPECT_EQ(nouns->verticalPosition(), 140);
    EXPECT_EQ(activePage(), QStringLiteral("10"));
}

TEST_F(SearchFixture, EnterOnAVerbChapterOpensItsMenuAtTheChapter) {
    selectTopic(form->topicTree(), 5);
    QListWidget* chapters = form->chapterList();
    QListWidgetItem* forms =
        chapters->findItems(QStringLiteral("Tvary"), Qt::MatchExactly).value(0);
    ASSERT_NE(forms, nullptr);
    chapters->setFocus();
    chapters->setCurrentItem(forms);
    QTest::keyClick(chapters, Qt::Key_Enter);
    EXPECT_EQ(activePage(), QStringLiteral("54"));
    ASSERT_EQ(popups, QStringList{QStringLiteral("SubMenu3")});
    EXPECT_EQ(popupPlaces.first(),
              chapters->viewport()->mapToGlobal(chapters->visualItemRect(forms).bottomLeft()));

    // The menu itself is worked by the keyboard: the second item is
    // "Přítomný čas" (Tag 42).
    QMenu* menu = form->subMenu(3);
    menu->popup(popupPlaces.first());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    Sheet* verbForms = sheet("ScrollBox54");
    const int expected =
        std::min(420, verbForms->extent().height() - verbForms->viewport()->height());
    EXPECT_EQ(verbForms->verticalPosition(), expected);
}

TEST_F(SearchFixture, EnterOnAnIndexEntryActsAsAClick) {
    // Chosen by Enter, the index takes the keyboard.
    selectTopic(form->topicTree(), 11);
    form->topicTree()->setFocus();
    QTest::keyClick(form->topicTree(), Qt::Key_Return);
    QListWidget* index = form->features().index->list();
    EXPECT_TRUE(index->hasFocus());
    Sheet* misc = sheet("ScrollBox10");
    misc->setPosition(0, 0);
    QListWidgetItem* months = index->findItems(QStringLiteral("Měsíce"), Qt::MatchExactly).value(0);
    ASSERT_NE(months, nullptr);
    index->setCurrentItem(months);
    EXPECT_EQ(activePage(), QStringLiteral("1"));
    QTest::keyClick(index, Qt::Key_Return);
    EXPECT_EQ(activePage(), QStringLiteral("100"));
    EXPECT_EQ(misc->verticalPosition(), 150);
    // The window follows the place: its topic, title and chapters.
    EXPECT_EQ(title(), QStringLiteral("Různé"));
    EXPECT_EQ(form->currentTopic(), 10);
}

TEST_F(SearchFixture, EnterWithoutACurrentItemDoesNothing) {
    selectTopic(form->topicTree(), 1);
    QListWidget* chapters = form->chapterList();
    chapters->setCurrentRow(-1);
    Sheet* nouns = sheet("ScrollBox1");
    nouns->setPosition(0, 0);
    QTest::keyClick(chapters, Qt::Key_Return);
    EXPECT_EQ(nouns->verticalPosition(), 0);
    EXPECT_TRUE(popups.isEmpty());
}

// Tab follows the page as it is read: the verb field, the buttons of its
// line (" Časovat", the speaker), then the boxes top to bottom and left to
// right, each from its top field down.
TEST_F(SearchFixture, TabGoesThroughTheConjugationPageInItsOrder) {
    const QStringList expected = {
        "TenseButton", "SpeakButton",
        // Infinitiv (right of the field's line)
        "Edit8", "Edit9",
        // Základní časy | Příčestí
        "Edit2", "Edit5", "Edit7", "Edit4", "Edit3", "Edit6",
        // the two boxes of each further band, left then right
        "Edit17", "Edit18", "Edit19", "Edit20", "Edit21", "Edit22", "Edit23",
        "Edit10", "Edit11", "Edit12", "Edit16", "Edit13", "Edit14", "Edit15",
        "Edit24", "Edit25", "Edit26", "Edit27", "Edit28"};

    form->showPlace({QStringLiteral("57"), 0});
    auto* input = sheet("ScrollBox57")->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    ASSERT_NE(input, nullptr);
    input->setFocus();
    QStringList visited;
    QVector<QPoint> places;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        visited << focused->objectName();
        places << focused->mapTo(sheet("ScrollBox57")->content(), QPoint(0, 0));
    }
    EXPECT_EQ(visited, expected);
    // Shift+Tab goes back the same way.
    for (int i = expected.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), expected.at(i));
    }
    // Within each box the fields go down the page.
    for (int i = 1; i < places.size(); ++i) {
        if (places.at(i).x() == places.at(i - 1).x() &&
            std::abs(places.at(i).y() - places.at(i - 1).y()) < 40) {
            EXPECT_GT(places.at(i).y(), places.at(i - 1).y()) << visited.at(i).toStdString();
        }
    }
}

// Arrowing down the whole topic tree: every topic is reached and the keyboard
// stays in the tree, past the index (which takes the focus when chosen),
// the workbook and the help (a window of its own, opened by Enter); "Konec"
// is only selected.
TEST_F(SearchFixture, ArrowsReachEveryTopicAndTheKeyboardStaysInTheTree) {
    QTreeWidget* tree = form->topicTree();
    selectTopic(tree, 1);
    tree->setFocus();
    ASSERT_TRUE(tree->hasFocus());
    QStringList reached;
    for (int topic = 2; topic <= tree->topLevelItemCount(); ++topic) {
        QTest::keyClick(tree, Qt::Key_Down);
        reached << tree->currentItem()->text(0);
        EXPECT_TRUE(tree->hasFocus()) << reached.last().toStdString();
        EXPECT_FALSE(help.isVisible()) << reached.last().toStdString();
    }
    EXPECT_EQ(reached.mid(reached.size() - 5),
              (QStringList{"Rejstřík", "Pracovní sešit", "Nápověda", "O aplikaci", "Konec"}));
    EXPECT_TRUE(form->isVisible());
    // Back up to the index; Enter there leads into it.
    const struct {
        int ups;
        const char* topic;
        const char* focused; // object name of the widget with the focus after Enter
    } choices[] = {{2, "Nápověda", "Topic"}, {2, "Rejstřík", "IndexList"}};
    for (const auto& c : choices) {
        tree->setFocus();
        for (int i = 0; i < c.ups; ++i)
            QTest::keyClick(tree, Qt::Key_Up);
        ASSERT_EQ(tree->currentItem()->text(0), QString::fromUtf8(c.topic));
        QTest::keyClick(tree, Qt::Key_Return);
        if (QString::fromUtf8(c.topic) == QStringLiteral("Nápověda")) {
            EXPECT_TRUE(help.isVisible());
            help.hide();
            QApplication::setActiveWindow(form.get());
            continue;
        }
        ASSERT_NE(form->focusWidget(), nullptr);
        EXPECT_EQ(form->focusWidget()->objectName(), QString::fromLatin1(c.focused));
    }
}

// However the conjugation page is opened, the verb can be typed at once.
TEST_F(SearchFixture, TheVerbFieldHasTheFocusWhenTheConjugationPageOpens) {
    const auto input = [this] {
        return sheet("ScrollBox57")->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    };
    const struct {
        const char* how;
        std::function<void()> open;
    } ways[] = {
        {"the top strip's button",
         [this] {
             QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("TensesButton")),
                               Qt::LeftButton);
         }},
        {"Enter on the chapter",
         [this] {
             selectTopic(form->topicTree(), 5);
             QListWidget* chapters = form->chapterList();
             chapters->setFocus();
             chapters->setCurrentItem(
                 chapters->findItems(QStringLiteral("Časování"), Qt::MatchExactly).value(0));
             QTest::keyClick(chapters, Qt::Key_Return);
         }},
        {"Back to it", [this] {
             QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("TensesButton")),
                               Qt::LeftButton);
             selectTopic(form->topicTree(), 1);
             form->topicTree()->setFocus();
             QTest::keyClick(form->topicTree(), Qt::Key_Left, Qt::AltModifier);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        selectTopic(form->topicTree(), 1);
        form->topicTree()->setFocus();
        way.open();
        EXPECT_EQ(activePage(), QStringLiteral("57"));
        ASSERT_NE(input(), nullptr);
        EXPECT_TRUE(input()->hasFocus());
    }
}

// The globe is the button the help calls "Slovník"; F1 opens the help from
// anywhere in the window.
TEST_F(SearchFixture, TheGlobeIsCalledAsTheHelpCallsItAndF1OpensTheHelp) {
    auto* globe = form->findChild<QWidget*>(QStringLiteral("DictionaryButton"));
    ASSERT_NE(globe, nullptr);
    EXPECT_EQ(globe->accessibleName(), QStringLiteral("Slovník"));
    EXPECT_TRUE(globe->toolTip().startsWith(QStringLiteral("Slovník"))) << globe->toolTip().toStdString();

    const struct {
        const char* where;
        std::function<QWidget*()> focus;
    } places[] = {
        {"topic tree", [this] { return static_cast<QWidget*>(form->topicTree()); }},
        {"search field", [this] { return static_cast<QWidget*>(box); }},
        {"conjugation field",
         [this] {
             form->showPlace({QStringLiteral("57"), 0});
             return static_cast<QWidget*>(
                 sheet("ScrollBox57")->findChild<QLineEdit*>(QStringLiteral("Edit1")));
         }},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        help.hide();
        QApplication::setActiveWindow(form.get());
        QWidget* target = place.focus();
        ASSERT_NE(target, nullptr);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_F1);
        EXPECT_TRUE(help.isVisible());
    }
    // The help names the globe so and tells of F1.
    const QString text = help.memo()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("tlačítko Slovník")));
    EXPECT_TRUE(text.contains(QStringLiteral("F1 – nápověda")));
}

} // namespace
