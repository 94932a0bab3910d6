// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// A shown main window with its notes file in a temporary folder, popups and
// error boxes recorded instead of shown, and helpers that click like a user.

#include "AboutPage.h"
#include "ErrorReport.h"
#include "HelpForm.h"
#include "MainForm.h"
#include "WindowFeatures.h"
#include "Notebook.h"
#include "PopupMenu.h"
#include "Sheet.h"
#include "SignalCloser.h"

#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

class MainFormFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        TPopupMenu::setPopupHandler(
            [this](TPopupMenu* menu, const QPoint&) { popups << menu->objectName(); });
        SetErrorPresenter([this](QWidget*, const QString& text) { errors << text; });
    }
    void TearDown() override {
        form.reset();
        TPopupMenu::setPopupHandler({});
        SetErrorPresenter({});
    }

    QString notesPath() const { return dir.filePath(QStringLiteral("Usertext.txt")); }

    TMainForm& createForm(const QString& notes = {}) {
        // As the program builds it: the sheets not on the first picture
        // come later, or at once where a test reaches them first.
        form = std::make_unique<TMainForm>(notes.isEmpty() ? notesPath() : notes,
                                           PageBuilding::AfterFirstPaint);
        form->setHelpForm(&help);
        form->resize(900, 600);
        form->show();
        return *form;
    }

    void clickTopic(int topic) {
        QTreeWidget* tree = form->topicTree();
        QTreeWidgetItem* node = tree->topLevelItem(topic - 1);
        tree->scrollToItem(node);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(node).center());
    }

    void clickListItem(QListWidget* list, const QString& caption) {
        const auto found = list->findItems(caption, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << caption.toStdString();
        list->scrollToItem(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found.first()).center());
    }
    void clickButton(const char* name) {
        QWidget* button = form->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_TRUE(button) << name;
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    }
    void clickTensesButton() { clickButton("TensesButton"); }
    void clickChapter(const QString& caption) { clickListItem(form->chapterList(), caption); }
    void clickIndex(const QString& caption) { clickListItem(form->features().index->list(), caption); }

    QAction* menuItem(int menu, const char* name) {
        return form->subMenu(menu)->findChild<QAction*>(QString::fromLatin1(name));
    }

    QString activePage() const { return form->pages()->activePageCaption(); }
    QString title() const { return form->titleStrip()->text(); }

    // Where a sheet ends up when asked for a place: the scroll bars clamp to
    // 0 .. extent - visible size.
    static int clamped(int wanted, int extent, int visible) {
        return std::min(wanted, std::max(0, extent - visible));
    }
    QPoint position(const char* sheetName) const {
        const Sheet* s = form->sheet(QString::fromLatin1(sheetName));
        return {s->horizontalPosition(), s->verticalPosition()};
    }
    QPoint expectedPosition(const char* sheetName, int h, int v) const {
        const Sheet* s = form->sheet(QString::fromLatin1(sheetName));
        const QSize view = s->viewport()->size();
        return {clamped(h, s->extent().width(), view.width()),
                clamped(v, s->extent().height(), view.height())};
    }

    QTemporaryDir dir;
    THelpForm help;
    std::unique_ptr<TMainForm> form;
    QStringList popups;
    QStringList errors;
};
