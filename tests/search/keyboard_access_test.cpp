// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Keyboard use of the chapter list, the index and the popup menus.
#include "SearchFixture.h"

#include "ConjugationLayout.h"

#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <cstring>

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
    selectTopic(form->topicTree(), 11);
    QListWidget* index = form->indexList();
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

TEST_F(SearchFixture, TabGoesThroughTheConjugationPageInItsOrder) {
    namespace L = ConjugationLayout;
    QStringList expected;
    for (const char* boxName : L::kTabOrderBoxes) {
        for (const L::Box& box : L::kBoxes) {
            if (std::strcmp(box.name, boxName) != 0)
                continue;
            std::vector<int> numbers;
            for (int r = 0; r < box.rowCount; ++r)
                numbers.push_back(box.rows[r].edit);
            std::sort(numbers.begin(), numbers.end());
            for (int n : numbers)
                expected << QStringLiteral("Edit%1").arg(n);
        }
    }
    ASSERT_EQ(expected.size(), 27);
    // The button " Časovat" right after the field, then the results.
    expected.prepend(QStringLiteral("TenseButton"));
    expected.removeLast();

    form->showPlace({QStringLiteral("57"), 0});
    auto* input = sheet("ScrollBox57")->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    ASSERT_NE(input, nullptr);
    input->setFocus();
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, expected);
}

} // namespace
