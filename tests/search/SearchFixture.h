// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// A shown main window with the verb library bound, the search installed on
// it, popups recorded (with the place they would open at) instead of shown.

#include "HelpForm.h"
#include "MainForm.h"
#include "WindowFeatures.h"
#include "Notebook.h"
#include "PopupMenu.h"
#include "SearchBox.h"
#include "Sheet.h"
#include "TolvexApi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

class SearchFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(BindTolvex(ExecutableDir()), QString());
        // The search field's dictionary keeps its reverse index in the cache
        // folder: one for the suite, never the user's.
        cacheDir = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CACHE_HOME", cacheDir->path().toUtf8());
    }
    static void TearDownTestSuite() {
        qunsetenv("XDG_CACHE_HOME");
        cacheDir.reset();
    }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        TPopupMenu::setPopupHandler([this](TPopupMenu* menu, const QPoint& at) {
            popups << menu->objectName();
            popupPlaces << at;
        });
        form = std::make_unique<TMainForm>(dir.filePath(QStringLiteral("Usertext.txt")));
        form->setHelpForm(&help);
        box = form->features().search->field();
        form->resize(900, 600);
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override {
        form.reset();
        TPopupMenu::setPopupHandler({});
    }

    void type(const QString& text) {
        box->setFocus();
        box->clear();
        // QTest types ASCII only; Czech letters go as key events with their text.
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClick(box, c.toLatin1());
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
            QApplication::sendEvent(box, &release);
        }
    }
    QListWidget* results() const { return box->resultList(); }
    // The first row that is not the dictionary's (those come first when it is open).
    int firstGrammarRow() const {
        for (int i = 0; i < results()->count(); ++i)
            if (!results()->item(i)->text().startsWith(QStringLiteral("Slovník  —")))
                return i;
        return -1;
    }
    // Row of the result list whose text contains needle; -1 when none.
    int resultRow(const QString& needle) const {
        for (int i = 0; i < results()->count(); ++i)
            if (results()->item(i)->text().contains(needle))
                return i;
        return -1;
    }
    QString activePage() const { return form->pages()->activePageCaption(); }
    QString title() const { return form->titleStrip()->text(); }
    Sheet* sheet(const char* name) const { return form->sheet(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    THelpForm help;
    std::unique_ptr<TMainForm> form;
    SearchBox* box = nullptr;
    QStringList popups;
    QList<QPoint> popupPlaces;
    static inline std::unique_ptr<QTemporaryDir> cacheDir;
};
