// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The conjugation page and the irregular verbs table inside the main window:
// filled at creation, reached from the top strip, conjugating through the
// page's own button, result labels emptied when first shown.
#include "ConjugationPage.h"
#include "Ex3DButton.h"
#include "IrregularVerbsTable.h"
#include "MainFormFixture.h"
#include "WindowFeatures.h"
#include "TablePanel.h"
#include "TolvexApi.h"
#include "TolvexWrappers.h"

#include <QLineEdit>

namespace {

// Tests run against the base fixture's form, built by createForm or by hand, and read the shown
// page through activePage.
class MainFormConjugation : public MainFormFixture {
protected:
    // The real library is bound once for the whole suite from the executable's directory; the
    // assertion expects an empty message, and each test needs the library's real answers.
    static void SetUpTestSuite() { ASSERT_EQ(BindTolvex(ExecutableDir()), QString()); }

    Sheet* sheet57() const { return form->sheet(QStringLiteral("ScrollBox57")); }
    // Captions are read by object name from page 57, looked up afresh on each call.
    QString label(const char* name) const {
        return sheet57()->labelCaption(QString::fromLatin1(name));
    }
};

TEST_F(MainFormConjugation, IrregularVerbsAreFilledWhenTheWindowIsCreated) {
    createForm();
    const int n = Tolvex::GetIrregularCount();
    Sheet* sheet53 = form->sheet(QStringLiteral("ScrollBox53"));
    ASSERT_NE(sheet53, nullptr);
    // The sheet grows as page 53 does alone: 129 plus 13 per verb, so 150 verbs give a height of
    // 2079.
    EXPECT_EQ(sheet53->extent(), QSize(606, 129 + 13 * n));
    // Panel names are numbered from 1, hence the loop from 1 to kIrregularColumns inclusive.
    for (int c = 1; c <= kIrregularColumns; ++c) {
        auto* panel = sheet53->findChild<TTablePanel*>(QStringLiteral("TablePanelVerb%1").arg(c));
        ASSERT_NE(panel, nullptr) << c;
        EXPECT_EQ(panel->Rows().size(), n);
        EXPECT_EQ(panel->RowsCount(), n);
    }
}

TEST_F(MainFormConjugation, TopStripButtonLeadsToThePageWhoseButtonConjugates) {
    createForm();
    auto* tenses = form->findChild<TEx3DButton*>(QStringLiteral("TensesButton"));
    ASSERT_NE(tenses, nullptr);
    QTest::mouseClick(tenses, Qt::LeftButton, {}, tenses->rect().center());
    ASSERT_EQ(activePage(), QStringLiteral("57"));
    EXPECT_EQ(sheet57()->extent(), QSize(627, 591));

    auto* input = sheet57()->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* button = sheet57()->findChild<TEx3DButton*>(QStringLiteral("TenseButton"));
    ASSERT_NE(input, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    QTest::keyClicks(input, QStringLiteral("understand"));
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    // "understand" is irregular and derived: the library splits it into prefix "under" and stem
    // "stand".
    EXPECT_EQ(label("Label121"), QStringLiteral("Nepravidelné odvozené"));
    EXPECT_EQ(label("Label124"), QStringLiteral("under"));
    EXPECT_EQ(label("Label125"), QStringLiteral("stand"));
    auto* past = sheet57()->findChild<QLineEdit*>(QStringLiteral("Edit2"));
    ASSERT_NE(past, nullptr);
    EXPECT_EQ(past->text(), QStringLiteral("understood"));
}

TEST_F(MainFormConjugation, ResultLabelsAreEmptiedWhenTheWindowIsFirstShown) {
    // The form is built by hand and never passed through createForm, so page 57 can be filled
    // before the window is first shown.
    form = std::make_unique<TMainForm>(notesPath());
    form->setHelpForm(&help);
    ConjugationPage* page = form->features().conjugation->page();
    ASSERT_NE(page, nullptr);
    page->edit(1)->setText(QStringLiteral("forecast"));
    // The click handler is called directly because the button cannot be clicked on a window not
    // yet shown.
    page->TenseButtonClick();
    ASSERT_EQ(label("Label124"), QStringLiteral("fore"));

    form->show();
    for (const char* name : {"Label121", "Label124", "Label125"})
        EXPECT_TRUE(label(name).isEmpty()) << name;
    // Only the three labels are cleared: Edit2 keeps the past form, which for "forecast" is
    // "forecast" again.
    EXPECT_EQ(page->edit(2)->text(), QStringLiteral("forecast"));
}

} // namespace
