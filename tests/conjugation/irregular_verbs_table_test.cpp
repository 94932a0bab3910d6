// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The irregular verbs table of page 53: filled from the real library (and
// checked against brevanta-conjugate's list), from a test double for the
// sizes the real list never has, and left alone without a bound library.
#include "FakeTolvex.h"
#include "FitCheck.h"
#include "IrregularVerbsTable.h"
#include "Sheet.h"
#include "SheetFactory.h"
#include "TablePanel.h"
#include "TolvexApi.h"
#include "TolvexWrappers.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class Page53 : public testing::Test {
protected:
    void SetUp() override {
        sheet.reset(createSheet(QStringLiteral("53"), nullptr));
        ASSERT_NE(sheet, nullptr);
        for (int c = 0; c < kIrregularColumns; ++c) {
            for (const SheetElementInfo& e : sheet->elements())
                if (e.name == QStringLiteral("TablePanelVerb%1").arg(c + 1))
                    panels[c] = qobject_cast<TTablePanel*>(e.widget);
            ASSERT_NE(panels[c], nullptr) << c;
        }
    }

    // Every column has n rows, is 13n + 1 high and holds n strings.
    void expectColumnsOf(int n) {
        for (TTablePanel* panel : panels) {
            SCOPED_TRACE(panel->objectName().toStdString());
            EXPECT_EQ(panel->RowsCount(), n);
            EXPECT_EQ(panel->height(), 13 * n + 1);
            EXPECT_EQ(panel->Rows().size(), n);
            EXPECT_EQ(panel->width(), 121);
            EXPECT_EQ(panel->y(), 128);
        }
        EXPECT_EQ(sheet->extent(), QSize(606, 129 + 13 * n));
    }

    std::unique_ptr<Sheet> sheet;
    TTablePanel* panels[kIrregularColumns] = {};
};

// ------------------------------------------------------------ real library

class RealLibrary53 : public Page53 {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(BindTolvex(ExecutableDir()), QString()); }
};

TEST_F(RealLibrary53, ShowsEveryVerbOfTheLibrary) {
    const int n = FillIrregularVerbsTable(sheet.get());
    EXPECT_EQ(n, Tolvex::GetIrregularCount());
    EXPECT_GT(n, 100);
    expectColumnsOf(n);
}

TEST_F(RealLibrary53, RowsMatchTheCommandLineList) {
    ASSERT_GT(FillIrregularVerbsTable(sheet.get()), 0);
    QProcess cli;
    cli.start(QStringLiteral(BREVANTA_CONJUGATE),
              {QStringLiteral("--irregular"), QStringLiteral("--tsv")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0);
    QStringList lines = QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.takeFirst(),
              QStringLiteral("infinitive\tpast\tpast_participle\tpresent_participle\tczech"));
    ASSERT_EQ(lines.size(), panels[0]->Rows().size());
    for (int i = 0; i < lines.size(); ++i) {
        QStringList shown;
        for (TTablePanel* panel : panels)
            shown << panel->Rows().at(i);
        EXPECT_EQ(shown.join(u'\t'), lines[i]) << "row " << i + 1;
    }
    // Czech meanings arrive as Czech text, not as bytes of another code page.
    bool accented = false;
    for (const QString& meaning : panels[4]->Rows())
        accented = accented || meaning.contains(QChar(u'ř')) || meaning.contains(QChar(u'ě'));
    EXPECT_TRUE(accented);
}

// Rows are never wrapped: a Czech meaning wider than its column would be cut
// off in the middle of a word.
TEST_F(RealLibrary53, EveryCzechMeaningFitsItsColumn) {
    ASSERT_GT(FillIrregularVerbsTable(sheet.get()), 0);
    for (const FitFinding& f : checkSheetFit(*sheet))
        if (f.problem == FitProblem::RowTooWide && f.element == QStringLiteral("TablePanelVerb5"))
            ADD_FAILURE() << f.toString().toStdString();
}

// ------------------------------------------------------------- test double

// A list of n verbs named verb1 .. verbN, with the double's other answers.
struct ListDouble {
    explicit ListDouble(int n) {
        g_fake() = &fake;
        count() = n;
        cells().clear();
        for (int row = 1; row <= n; ++row)
            for (int c = 0; c < kIrregularColumns; ++c)
                cells().push_back("verb" + std::to_string(row) + "." + std::to_string(c));
        tolvexApi().GetIrregularCount = [] {
            g_fake()->calls.push_back({"GetIrregularCount", "", 0, {}});
            return count();
        };
        tolvexApi().GetIrregularCell = [](int row, int column) -> const char* {
            g_fake()->calls.push_back(
                {"GetIrregularCell", std::to_string(row) + "," + std::to_string(column), 0, {}});
            if (row < 1 || row > count() || column < 0 || column >= kIrregularColumns)
                return nullptr;
            return cells()[std::size_t((row - 1) * kIrregularColumns + column)].c_str();
        };
    }
    static int& count() {
        static int n = 0;
        return n;
    }
    static std::vector<std::string>& cells() {
        static std::vector<std::string> texts;
        return texts;
    }
    static FakeTolvex*& g_fake() {
        static FakeTolvex* f = nullptr;
        return f;
    }
    // Installed before the constructor's body puts the list's two operations in.
    FakeTolvex fake;
};

struct SizeCase {
    int n;
    int rowHeight; // the panel's row height: Height div RowsCount
};

TEST_F(Page53, ColumnHeightsFollowTheCount) {
    for (const SizeCase c : {SizeCase{1, 14}, SizeCase{2, 13}, SizeCase{300, 13}}) {
        SCOPED_TRACE(c.n);
        SetUp(); // a fresh sheet for every size
        ListDouble list(c.n);
        EXPECT_EQ(FillIrregularVerbsTable(sheet.get()), c.n);
        expectColumnsOf(c.n);
        EXPECT_EQ(panels[0]->height() / panels[0]->RowsCount(), c.rowHeight);
        // More than 255 verbs are all shown: the last row is the last verb.
        EXPECT_EQ(panels[4]->Rows().last(), QStringLiteral("verb%1.4").arg(c.n));
        EXPECT_EQ(panels[2]->Rows().first(), QStringLiteral("verb1.2"));
    }
}

TEST_F(Page53, LibraryIsAskedRowByRowAfterInitLibrary) {
    ListDouble list(2);
    FillIrregularVerbsTable(sheet.get());
    std::vector<std::string> asked;
    for (const FakeTolvex::Call& call : list.fake.calls)
        asked.push_back(call.operation == "GetIrregularCell" ? call.verb : call.operation);
    const std::vector<std::string> expected = {"InitLibrary", "GetIrregularCount",
                                               "1,0",         "1,1",
                                               "1,2",         "1,3",
                                               "1,4",         "2,0",
                                               "2,1",         "2,2",
                                               "2,3",         "2,4"};
    EXPECT_EQ(asked, expected);
}

TEST_F(Page53, EmptyListLeavesOnlyTheClosingLine) {
    ListDouble list(0);
    EXPECT_EQ(FillIrregularVerbsTable(sheet.get()), 0);
    expectColumnsOf(0);
}

TEST_F(Page53, WithoutTheLibraryTheColumnsStayAsBuilt) {
    const TolvexApi saved = tolvexApi();
    tolvexApi() = TolvexApi{};
    EXPECT_EQ(FillIrregularVerbsTable(sheet.get()), -1);
    tolvexApi() = saved;
    for (TTablePanel* panel : panels) {
        EXPECT_EQ(panel->RowsCount(), 3);
        EXPECT_EQ(panel->height(), 40);
        EXPECT_TRUE(panel->Rows().isEmpty());
    }
    EXPECT_EQ(sheet->extent(), QSize(606, 168));
}

} // namespace
