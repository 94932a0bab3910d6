// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Copying from the pages: three rows of a table by mouse and by keyboard,
// by Ctrl+C and by the context menu, as text and HTML; the conjugation's
// results as one block.
#include "ConjugationPage.h"
#include "MainFormFixture.h"
#include "WindowFeatures.h"
#include "TableRowCopy.h"
#include "TablePanel.h"
#include "TolvexApi.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMimeData>

namespace {

// Tests copying from pages in the full main window: selecting three rows of a table across two of
// its columns, by mouse with Shift+click and by keyboard with Shift+Down, then copying by Ctrl+C
// or by the context menu's copy action. Each time the clipboard must hold tab-separated text and
// an HTML table of the same rows. The second test copies the conjugation page's results as one
// text block. MainFormFixture supplies form, createForm and the popups list of menus opened, and
// the helpers find a panel by its first row, aim at a row's centre and check, then clear, the
// clipboard.
class TableCopy : public MainFormFixture {
protected:
    // The Tolvex library is bound once for the whole suite, from the test executable's folder; an
    // empty string means the binding succeeded.
    static void SetUpTestSuite() { ASSERT_EQ(BindTolvex(ExecutableDir()), QString()); }

    // The panel of page 10 whose first row is text.
    TTablePanel* panelStarting(const QString& text) {
        // Searches every table panel inside the content of sheet ScrollBox1 and returns the first
        // whose trimmed first row matches; the result is nullptr when none matches or the panel
        // has no rows.
        for (TTablePanel* p : form->sheet(QStringLiteral("ScrollBox1"))
                                  ->content()
                                  ->findChildren<TTablePanel*>())
            if (p->Rows().value(0).trimmed() == text)
                return p;
        return nullptr;
    }
    QPoint rowCentre(TTablePanel* p, int row) {
        // Rows are taken to be of equal height, so the pitch is the panel height divided by the
        // row count; for example, height 80 with 4 rows gives pitch 20, and row 2's centre is at y
        // 2*20+10=50. The panel must have at least one row.
        const int pitch = p->height() / p->RowsCount();
        return {p->width() / 2, row * pitch + pitch / 2};
    }
    void expectThreeNouns() {
        const QMimeData* data = QApplication::clipboard()->mimeData();
        ASSERT_TRUE(data);
        // Four columns per row, in panel order: singular, its translation, plural, its
        // translation; each row ends with a newline, the last one included.
        EXPECT_EQ(data->text(), QStringLiteral("man\tmuž\tmen\tmuži\n"
                                               "woman\tžena\twomen\tženy\n"
                                               "child\tdítě\tchildren\tděti\n"));
        EXPECT_TRUE(data->html().contains(
            QStringLiteral("<tr><td>woman</td><td>žena</td><td>women</td><td>ženy</td></tr>")));
        // Clearing the clipboard means the next check cannot pass on data left from an earlier
        // copy.
        QApplication::clipboard()->clear();
    }
};

TEST_F(TableCopy, ThreeRowsGoToTheClipboardAsTextAndHtml) {
    createForm();
    // Key clicks reach the panels only while the window is active, so the test waits for
    // activation first.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    TTablePanel* men = panelStarting(QStringLiteral("man"));
    TTablePanel* plural = panelStarting(QStringLiteral("muži"));
    ASSERT_TRUE(men && plural);

    // Mouse: a click and a Shift+click in another column of the same table.
    QTest::mouseClick(men, Qt::LeftButton, {}, rowCentre(men, 0));
    // The Shift+click is in a different panel from the first click, so the selection spans rows 0
    // to 2 across the columns between them, and all four columns are copied.
    QTest::mouseClick(plural, Qt::LeftButton, Qt::ShiftModifier, rowCentre(plural, 2));
    QTest::keyClick(plural, Qt::Key_C, Qt::ControlModifier);
    expectThreeNouns();

    // Keyboard: a row, then Shift+Down twice.
    QTest::mouseClick(men, Qt::LeftButton, {}, rowCentre(men, 3));
    QTest::keyClick(men, Qt::Key_Up);
    QTest::keyClick(men, Qt::Key_Up);
    QTest::keyClick(men, Qt::Key_Up);
    QTest::keyClick(men, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(men, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(men, Qt::Key_C, Qt::ControlModifier);
    expectThreeNouns();

    // The context menu's "Kopírovat" over the selection keeps it.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, rowCentre(men, 1),
                                men->mapToGlobal(rowCentre(men, 1)));
    QApplication::sendEvent(men, &menuEvent);
    // The fixture records the name of each popup menu that opens, so the menu's identity can be
    // checked without a real menu appearing.
    EXPECT_EQ(popups, QStringList{QStringLiteral("TableCopyMenu")});
    auto* copy = form->sheet(QStringLiteral("ScrollBox1"))->findChild<QAction*>(
        QStringLiteral("CopyRows"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->text(), QStringLiteral("Kopírovat"));
    // The action carries the platform's standard copy shortcut.
    EXPECT_EQ(copy->shortcut(), QKeySequence(QKeySequence::Copy));
    copy->trigger();
    expectThreeNouns();
}

TEST_F(TableCopy, TheConjugationCopiesAsOneBlock) {
    createForm();
    ConjugationPage* page = form->features().conjugation->page();
    ASSERT_TRUE(page);
    // Before any conjugation has run, the results text is empty.
    EXPECT_TRUE(page->resultsText().isEmpty());
    page->edit(1)->setText(QStringLiteral("go"));
    // The infinitive typed into the first edit is conjugated by the same handler as the page's
    // tense button.
    page->TenseButtonClick();
    Sheet* sheet = form->sheet(QStringLiteral("ScrollBox57"));
    // The sheet's context-menu signal is emitted directly, so no mouse event is needed to open the
    // conjugation's copy menu.
    Q_EMIT sheet->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(popups, QStringList{QStringLiteral("ConjugationCopyMenu")});
    auto* all = sheet->findChild<QAction*>(QStringLiteral("CopyAll"));
    ASSERT_TRUE(all);
    EXPECT_EQ(all->text(), QStringLiteral("Kopírovat vše"));
    all->trigger();
    const QString text = QApplication::clipboard()->text();
    // The block begins with the infinitive and an empty line; the forms follow, each after a tab,
    // over at least 20 lines in all.
    EXPECT_TRUE(text.startsWith(QStringLiteral("go\n\n"))) << text.toStdString();
    for (const char* form : {"went", "gone", "going"})
        EXPECT_TRUE(text.contains(QLatin1Char('\t') + QString::fromLatin1(form)))
            << form << "\n" << text.toStdString();
    EXPECT_GE(text.count(QLatin1Char('\n')), 20);
}

} // namespace
