// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The irregular verbs list served by GetIrregularCount and GetIrregularCell.
#include "tolvex_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace tolvex_test;

namespace {

// Scans rows 1 to GetIrregularCount() and compares column 0 with the infinitive. It returns the
// first matching row, or 0 when there is none, since rows start at 1. With two equal infinitives
// it always gives the earlier row, which the lie test below relies on.
int RowOf(const std::string& infinitive) {
    for (int row = 1; row <= GetIrregularCount(); ++row)
        if (Str(GetIrregularCell(row, 0)) == infinitive)
            return row;
    return 0;
}

TEST(IrregularList, HoldsWellOverTwoHundredBaseVerbsInAlphabeticalOrder) {
    InitLibrary();
    const int n = GetIrregularCount();
    // The first and last rows pin both ends of the alphabetical order. The loop below then checks
    // each neighbouring pair with <=, so equal neighbours pass.
    EXPECT_GT(n, 200);
    EXPECT_EQ(Str(GetIrregularCell(1, 0)), "abide");
    EXPECT_EQ(Str(GetIrregularCell(n, 0)), "write");
    // Equal only for two verbs written alike (lie "ležet", lie "lhát").
    for (int row = 2; row <= n; ++row)
        EXPECT_LE(Str(GetIrregularCell(row - 1, 0)), Str(GetIrregularCell(row, 0))) << row;
}

TEST(IrregularList, EveryCellIsFilled) {
    // There are five columns: 0 the infinitive, 1 the past, 2 the past participle, 3 the -ing form
    // and 4 the Czech meaning.
    for (int row = 1; row <= GetIrregularCount(); ++row)
        for (int column = 0; column < 5; ++column)
            EXPECT_FALSE(Str(GetIrregularCell(row, column)).empty()) << row << ", " << column;
}

TEST(IrregularList, OutsideTheListIsEmptyText) {
    const int n = GetIrregularCount();
    // A row or column outside the list must give an empty text, not a null. Str turns a null into
    // "<null>", which would fail the comparison with "". The values of ±(1 << 30) make sure
    // far-off indices give empty text too.
    for (const auto& [row, column] : {std::pair{0, 0},
                                      {-1, 0},
                                      {n + 1, 0},
                                      {1, -1},
                                      {1, 5},
                                      {n, 5},
                                      {1 << 30, 2},
                                      {-(1 << 30), 2}})
        EXPECT_EQ(Str(GetIrregularCell(row, column)), "") << row << ", " << column;
}

TEST(IrregularList, ListsOnlyBaseVerbs) {
    // These are prefixed or compound verbs, so RowOf must return 0 for them.
    for (const char* derived : {"understand", "overcome", "become", "forecast", "undo"})
        EXPECT_EQ(RowOf(derived), 0) << derived;
}

// Only the four English cells are compared exactly. meaningPart is a piece of the Czech meaning
// that must appear somewhere in column 4, after conversion to Windows-1250.
struct Row {
    const char* cells[4];
    const char* meaningPart; // UTF-8
};

TEST(IrregularList, RowsGiveFormsAndCzechMeaning) {
    const Row rows[] = {
        {{"be", "was/were", "been", "being"}, "být"},
        {{"learn", "learnt/learned", "learnt/learned", "learning"}, "učit se"},
        {{"get", "got", "got/gotten", "getting"}, "dostat"},
        {{"dream", "dreamt/dreamed", "dreamt/dreamed", "dreaming"}, "snít"},
        {{"hang", "hung/hanged", "hung/hanged", "hanging"}, "pověsit"},
        {{"lie", "lay", "lain", "lying"}, "ležet"},
        {{"go", "went", "gone", "going"}, "jít"},
        {{"write", "wrote", "written", "writing"}, "psát"},
        {{"wring", "wrung", "wrung", "wringing"}, "ždímat"},
        {{"choose", "chose", "chosen", "choosing"}, "vybrat"},
    };
    for (const Row& r : rows) {
        const int row = RowOf(r.cells[0]);
        // ASSERT stops the test on a missing verb, so row 0 is never used for the cell lookups
        // that follow.
        ASSERT_GT(row, 0) << r.cells[0];
        for (int column = 1; column < 4; ++column)
            EXPECT_EQ(Str(GetIrregularCell(row, column)), r.cells[column]) << r.cells[0];
        EXPECT_NE(Str(GetIrregularCell(row, 4)).find(Cp1250(r.meaningPart)), std::string::npos)
            << r.cells[0];
    }
}

// Meanings a teacher corrected: the everyday sense first (set is "nastavit",
// get also "dostat se", hang also "pověsit"), "(kniž.)" for verbs still met in
// literary English, not "(zast.)".
TEST(IrregularList, CzechMeaningsAsATeacherReadsThem) {
    const std::pair<const char*, const char*> meanings[] = {
        {"hang", "pověsit, viset; oběsit"},
        {"set", "nastavit, dát; zapadat"},
        {"deal", "zabývat se, rozdávat"},
        {"get", "dostat, dostat se"},
        {"smell", "cítit (čichem), vonět"},
        {"slay", "zabít (kniž.)"},
        {"chide", "kárat (kniž.)"},
        {"gird", "opásat (kniž.)"},
        {"cleave", "rozetnout (kniž.)"},
        {"bide", "vyčkávat (kniž.)"},
    };
    for (const auto& [verb, meaning] : meanings) {
        const int row = RowOf(verb);
        ASSERT_GT(row, 0) << verb;
        // Unlike the substring check above, the whole meaning cell must match exactly.
        EXPECT_EQ(Str(GetIrregularCell(row, 4)), Cp1250(meaning)) << verb;
    }
}

TEST(IrregularList, TwoVerbsWrittenAlikeHaveARowEach) {
    const int lie = RowOf("lie");
    ASSERT_GT(lie, 0);
    // The second "lie" must sit directly after the first. RowOf finds the earlier row, and the
    // equal names keep the alphabetical order.
    EXPECT_EQ(Str(GetIrregularCell(lie + 1, 0)), "lie");
    EXPECT_EQ(Str(GetIrregularCell(lie + 1, 1)), "lied");
    EXPECT_EQ(Str(GetIrregularCell(lie + 1, 2)), "lied");
    EXPECT_EQ(Str(GetIrregularCell(lie + 1, 4)), Cp1250("lhát (pravidelné)"));
}

// The table and the conjugation must never disagree: the conjugation of a verb
// with two rows gives the first row's forms with the second's as alternative.
TEST(IrregularList, AgreesWithTheConjugationOfEachVerb) {
    const int n = GetIrregularCount();
    for (int row = 1; row <= n; ++row) {
        const std::string verb = Str(GetIrregularCell(row, 0));
        // The second row of a doubled verb is skipped, because it is handled together with the
        // first.
        if (row > 1 && Str(GetIrregularCell(row - 1, 0)) == verb)
            continue;
        std::string past = Str(GetIrregularCell(row, 1));
        std::string participle = Str(GetIrregularCell(row, 2));
        const std::string ing = Str(GetIrregularCell(row, 3));
        // The second row's past and participle become the alternatives. For lie this gives past
        // "lay/lied" and participle "lain/lied". The -ing form is not merged. The row < n guard
        // keeps the lookup inside the list.
        if (row < n && Str(GetIrregularCell(row + 1, 0)) == verb) {
            past += "/" + Str(GetIrregularCell(row + 1, 1));
            participle += "/" + Str(GetIrregularCell(row + 1, 2));
        }
        const char *prefix = nullptr, *stem = nullptr;
        // Every infinitive in the list must classify as 1.
        EXPECT_EQ(ClassifyVerb(verb.c_str(), &prefix, &stem), 1) << verb;
        EXPECT_EQ(Past(verb.c_str()), past) << verb;
        EXPECT_EQ(Participle(verb.c_str()), participle) << verb;
        EXPECT_EQ(Ing(verb.c_str()), ing) << verb;
    }
}

} // namespace
