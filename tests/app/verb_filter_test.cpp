// The irregular verbs table's filter field and the conjugation offered for
// a clicked row.
#include "ConjugationPage.h"
#include "MainFormFixture.h"
#include "TablePanel.h"
#include "TolvexApi.h"
#include "VerbFilter.h"

#include <QAction>
#include <QLineEdit>

namespace {

TEST(VerbFilter, MatchesAnyCellWithoutCaseOrDiacritics) {
    const QVector<QStringList> rows = {
        {"bind", "bound", "bound", "binding", "vázat"},
        {"lie", "lay", "lain", "lying", "ležet"},
        {"lie", "lied", "lied", "lying", "lhát"},
        {"go", "went", "gone", "going", "jít"},
    };
    EXPECT_EQ(RowsMatchingFilter(rows, QStringLiteral("bou")), (QVector<int>{0}));
    EXPECT_EQ(RowsMatchingFilter(rows, QStringLiteral("LHAT")), (QVector<int>{2}));
    EXPECT_EQ(RowsMatchingFilter(rows, QStringLiteral("lež")), (QVector<int>{1}));
    EXPECT_EQ(RowsMatchingFilter(rows, QStringLiteral("ing")), (QVector<int>{0, 1, 2, 3}));
    EXPECT_EQ(RowsMatchingFilter(rows, QStringLiteral("  ")), (QVector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(RowsMatchingFilter(rows, QStringLiteral("xyz")).isEmpty());
}

class VerbTable : public MainFormFixture {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(BindTolvex(ExecutableDir()), QString()); }
};

TEST_F(VerbTable, TheFilterShowsMatchingRowsAndAClickOffersTheConjugation) {
    createForm();
    clickTopic(5);
    clickChapter(QStringLiteral("Nepravidelná"));
    Sheet* sheet = form->sheet(QStringLiteral("ScrollBox53"));
    auto* filter = sheet->findChild<QLineEdit*>(QStringLiteral("VerbFilter"));
    auto* infinitives = sheet->findChild<TTablePanel*>(QStringLiteral("TablePanelVerb1"));
    auto* past = sheet->findChild<TTablePanel*>(QStringLiteral("TablePanelVerb2"));
    ASSERT_TRUE(filter && infinitives && past);
    EXPECT_TRUE(filter->isVisible());
    const int all = infinitives->RowsCount();
    ASSERT_GT(all, 100);
    const QSize fullExtent = sheet->extent();

    QTest::keyClicks(filter, QStringLiteral("bou"));
    const int shown = infinitives->RowsCount();
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 20);
    EXPECT_TRUE(infinitives->Rows().contains(QStringLiteral("bind")));
    EXPECT_LT(sheet->extent().height(), fullExtent.height());
    // Diacritics ignored: "lhat" finds lie - lhát.
    filter->setText(QStringLiteral("lhat"));
    ASSERT_EQ(infinitives->RowsCount(), 1);
    EXPECT_EQ(past->Rows().value(0), QStringLiteral("lied"));

    // A click on the row offers its conjugation.
    QTest::mouseClick(past, Qt::LeftButton, {}, QPoint(20, 6));
    EXPECT_EQ(popups, QStringList{QStringLiteral("VerbOfferMenu")});
    auto* offer = sheet->findChild<QAction*>(QStringLiteral("ConjugateRow"));
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->text(), QStringLiteral("Časování slovesa lie"));
    offer->trigger();
    EXPECT_EQ(activePage(), QStringLiteral("57"));
    EXPECT_EQ(form->conjugationPage()->edit(1)->text(), QStringLiteral("lie"));

    filter->clear();
    EXPECT_EQ(infinitives->RowsCount(), all);
    EXPECT_EQ(sheet->extent(), fullExtent);
}

} // namespace
