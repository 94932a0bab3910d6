// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The program's main window builds the sheets that are not on its first
// picture right after that picture: nothing a user or the other pages' code
// can reach may differ from a window that built everything at once.

#include "MainFormFixture.h"
#include "WindowFeatures.h"

#include "ConjugationPage.h"
#include "NotesPage.h"
#include "PageCatalogue.h"
#include "TablePanel.h"
#include "TolvexApi.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include <algorithm>

namespace {

class MainFormBuilding : public MainFormFixture {
protected:
    // The irregular verbs table is filled from the library.
    static void SetUpTestSuite() { ASSERT_EQ(BindTolvex(ExecutableDir()), QString()); }

    std::unique_ptr<TMainForm> atOnceForm() {
        auto other = std::make_unique<TMainForm>(dir.filePath(QStringLiteral("Other.txt")),
                                                 PageBuilding::AtOnce);
        other->resize(form->size());
        other->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(other.get()));
        return other;
    }

    static int irregularRows(TMainForm& f) {
        auto* verbs = f.sheet(QStringLiteral("ScrollBox53"))
                          ->findChild<TTablePanel*>(QStringLiteral("TablePanelVerb1"));
        return verbs ? int(verbs->Rows().size()) : -1;
    }
};

TEST_F(MainFormBuilding, TheRestIsBuiltRightAfterTheFirstPicture) {
    createForm();
    QSignalSpy done(form.get(), &TMainForm::pagesBuilt);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_TRUE(done.count() == 1 || done.wait(5000));
    const QList<Sheet*> sheets = form->findChildren<Sheet*>();
    EXPECT_EQ(sheets.size(), int(std::count_if(kPageCatalogue.begin(), kPageCatalogue.end(),
                                               [](const PageRecord& p) { return p.hasSheet(); })));
    for (const Sheet* s : sheets)
        EXPECT_TRUE(s->isBuilt()) << s->objectName().toStdString();
    EXPECT_TRUE(form->findChild<NotesPage*>()->isBuilt());
    // What the start-up does to the pages once they stand.
    EXPECT_GT(irregularRows(*form), 200);
    ConjugationPage* conjugation = form->features().conjugation->page();
    ASSERT_NE(conjugation, nullptr);
    EXPECT_EQ(conjugation->edit(1)->accessibleName(), QStringLiteral("Sloveso k časování"));
    EXPECT_TRUE(form->sheet(QStringLiteral("ScrollBox57"))
                    ->labelCaption(QStringLiteral("Label121"))
                    .isEmpty());
}

TEST_F(MainFormBuilding, APageAskedForBeforeItsTurnIsBuiltThere) {
    // Shown, but the event loop has not run: no picture yet, so nothing but
    // what is asked for has been built.
    createForm();
    for (const char* name : {"ScrollBox9", "ScrollBox53", "ScrollBox55", "ScrollBox57"})
        ASSERT_FALSE(form->findChild<Sheet*>(QString::fromLatin1(name))->isBuilt()) << name;
    auto* notes = form->findChild<NotesPage*>();
    ASSERT_TRUE(notes);
    ASSERT_FALSE(notes->isBuilt());
    EXPECT_EQ(notes->descMemo()->accessibleName(), QStringLiteral("Vlastní poznámky"));
    std::unique_ptr<TMainForm> other = atOnceForm();
    EXPECT_GT(irregularRows(*form), 200);
    EXPECT_EQ(irregularRows(*form), irregularRows(*other));
    ASSERT_NE(form->features().conjugation->page(), nullptr);
    EXPECT_NE(form->findChild<QLineEdit*>(QStringLiteral("Edit28")), nullptr);
    // Showing and placing a page before its turn, as an index entry does.
    for (TMainForm* f : {form.get(), other.get()}) {
        f->showPlace({QStringLiteral("55"), 4150});
    }
    const Sheet* mine = form->sheet(QStringLiteral("ScrollBox55"));
    const Sheet* theirs = other->sheet(QStringLiteral("ScrollBox55"));
    EXPECT_EQ(mine->extent(), theirs->extent());
    EXPECT_EQ(mine->horizontalPosition(), theirs->horizontalPosition());
    EXPECT_EQ(mine->verticalPosition(), theirs->verticalPosition());
    EXPECT_GT(mine->verticalPosition(), 0);
}

TEST_F(MainFormBuilding, EveryPageLooksAsInAWindowBuiltAtOnce) {
    createForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    std::unique_ptr<TMainForm> other = atOnceForm();
    for (const PageRecord& page : kPageCatalogue) {
        const QString code = page.codeText();
        form->pages()->setActivePage(code);
        other->pages()->setActivePage(code);
        const QImage mine = form->pages()->currentWidget()->grab().toImage();
        const QImage theirs = other->pages()->currentWidget()->grab().toImage();
        EXPECT_EQ(mine, theirs) << page.code;
    }
}

} // namespace
