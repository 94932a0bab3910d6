// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The irregular verbs table's filter field and the conjugation offered for
// a clicked row.
#include "ConjugationPage.h"
#include "MainFormFixture.h"
#include "WindowFeatures.h"
#include "TablePanel.h"
#include "TableRowCopy.h"
#include "TolvexApi.h"
#include "VerbFilter.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

namespace {

// Tests the irregular verbs page's filter. RowsMatchingFilter is checked alone on four rows: it
// returns the indexes of rows with any cell matching, ignoring case and diacritics. Then, in the
// full window, typing in the VerbFilter field narrows every column panel and the sheet's extent,
// and clearing it restores both. While the list is filtered, a row's tooltip, context menu and
// click-to-conjugate offer must all speak of the verb shown in that row. Triggering the offer must
// open page 57 with that verb typed.
TEST(VerbFilter, MatchesAnyCellWithoutCaseOrDiacritics) {
    const QVector<QStringList> rows = {
        {"bind", "bound", "bound", "binding", "vázat"},
        {"lie", "lay", "lain", "lying", "ležet"},
        {"lie", "lied", "lied", "lying", "lhát"},
        {"go", "went", "gone", "going", "jít"},
    };
    // A fragment of the past form matches only the row that holds it; indexes come back in
    // ascending order.
    EXPECT_EQ(RowsMatchingFilter(rows, QStringLiteral("bou")), (QVector<int>{0}));
    // Upper case without the diacritic still finds the row whose Czech cell carries it.
    EXPECT_EQ(RowsMatchingFilter(rows, QStringLiteral("LHAT")), (QVector<int>{2}));
    EXPECT_EQ(RowsMatchingFilter(rows, QStringLiteral("lež")), (QVector<int>{1}));
    // The fragment occurs in every row's -ing column, so all four indexes come back.
    EXPECT_EQ(RowsMatchingFilter(rows, QStringLiteral("ing")), (QVector<int>{0, 1, 2, 3}));
    // A filter of only spaces keeps every row, the same as no filter at all.
    EXPECT_EQ(RowsMatchingFilter(rows, QStringLiteral("  ")), (QVector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(RowsMatchingFilter(rows, QStringLiteral("xyz")).isEmpty());
}

class VerbTable : public MainFormFixture {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(BindTolvex(ExecutableDir()), QString()); }
};

TEST_F(VerbTable, TheFilterShowsMatchingRowsAndAClickOffersTheConjugation) {
    createForm();
    // Topic 5 and the chapter open the irregular verbs page, sheet ScrollBox53, which holds the
    // filter and the column panels.
    clickTopic(5);
    clickChapter(QStringLiteral("Nepravidelná"));
    Sheet* sheet = form->sheet(QStringLiteral("ScrollBox53"));
    auto* filter = sheet->findChild<QLineEdit*>(QStringLiteral("VerbFilter"));
    auto* infinitives = sheet->findChild<TTablePanel*>(QStringLiteral("TablePanelVerb1"));
    auto* past = sheet->findChild<TTablePanel*>(QStringLiteral("TablePanelVerb2"));
    ASSERT_TRUE(filter && infinitives && past);
    EXPECT_TRUE(filter->isVisible());
    const int all = infinitives->RowsCount();
    // The unfiltered list has over a hundred rows, so the later narrow counts show the filter at
    // work.
    ASSERT_GT(all, 100);
    // Saved so that clearing the filter can be checked to restore the sheet's full size exactly.
    const QSize fullExtent = sheet->extent();

    QTest::keyClicks(filter, QStringLiteral("bou"));
    const int shown = infinitives->RowsCount();
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 20);
    EXPECT_TRUE(infinitives->Rows().contains(QStringLiteral("bind")));
    // Fewer rows shown must also shorten the scrollable extent of the sheet.
    EXPECT_LT(sheet->extent().height(), fullExtent.height());
    // Diacritics ignored: "lhat" finds lie - lhát.
    filter->setText(QStringLiteral("lhat"));
    ASSERT_EQ(infinitives->RowsCount(), 1);
    // Among the lie rows, only the one whose Czech cell matches lhat remains, so the past column
    // shows lied rather than lay.
    EXPECT_EQ(past->Rows().value(0), QStringLiteral("lied"));
    // The row's tooltip and context menu speak of the verb shown there, not
    // of the whole list's first row.
    const QPoint firstRow(20, 6);
    // The point lies inside the first visible row, which after filtering is no longer the list's
    // first row.
    QHelpEvent tip(QEvent::ToolTip, firstRow, past->mapToGlobal(firstRow));
    QApplication::sendEvent(past, &tip);
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("lie /"))) << QToolTip::text().toStdString();
    QToolTip::hideText();
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, firstRow, past->mapToGlobal(firstRow));
    QApplication::sendEvent(past, &menuEvent);
    ASSERT_EQ(popups, QStringList{QStringLiteral("TableCopyMenu")});
    // Cleared so that the check after the click sees only the menu that click opens.
    popups.clear();
    auto* copying = sheet->findChild<TableRowCopy*>(QStringLiteral("TableRowCopy"));
    ASSERT_TRUE(copying);
    QStringList entries;
    // Separators are skipped so that only the entries' texts are compared.
    for (const QAction* action : copying->menu()->actions())
        if (!action->isSeparator())
            entries.append(action->text());
    // The dictionary entry names the word in the clicked cell, here the past form lied.
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Kopírovat"), QStringLiteral("Vyhledat ve slovníku: lied"),
                                    QStringLiteral("Přehrát výslovnost")}));

    // A click on the row offers its conjugation.
    QTest::mouseClick(past, Qt::LeftButton, {}, QPoint(20, 6));
    EXPECT_EQ(popups, QStringList{QStringLiteral("VerbOfferMenu")});
    auto* offer = sheet->findChild<QAction*>(QStringLiteral("ConjugateRow"));
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->text(), QStringLiteral("Časování slovesa lie"));
    offer->trigger();
    // Triggering the offer switches to page 57 and fills the conjugation's first edit with the
    // row's infinitive.
    EXPECT_EQ(activePage(), QStringLiteral("57"));
    EXPECT_EQ(form->features().conjugation->page()->edit(1)->text(), QStringLiteral("lie"));

    filter->clear();
    // Clearing the filter brings back every row and the sheet's original extent.
    EXPECT_EQ(infinitives->RowsCount(), all);
    EXPECT_EQ(sheet->extent(), fullExtent);
}

} // namespace
