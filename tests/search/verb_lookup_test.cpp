// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Reverse look-up of English verb forms, against a small stand-in for the
// verb library and against the real one.
#include "TolvexApi.h"
#include "TolvexWrappers.h"
#include "VerbLookup.h"

#include <QRegularExpression>

#include <map>

#include <gtest/gtest.h>

namespace {

const QVector<QStringList> kIrregular = {
    {"be", "was/were", "been", "being", "být"},
    {"go", "went", "gone", "going", "jít"},
    {"stand", "stood", "stood", "standing", "stát"},
    {"burn", "burnt, burned", "burnt, burned", "burning", "hořet"},
};

// A stand-in for the library's recognition: a few forms of the list and of
// regular verbs; "found" is also a verb of its own.
VerbOracle fakeOracle() {
    static const std::map<QString, RecognisedForm> forms = {
        {"went", {"go", kTolvexFormPast}},
        {"goes", {"go", kTolvexFormPresent}},
        {"stood", {"stand", kTolvexFormPast | kTolvexFormPastParticiple}},
        {"understood", {"understand", kTolvexFormPast | kTolvexFormPastParticiple}},
        {"walked", {"walk", kTolvexFormPast | kTolvexFormPastParticiple}},
        {"travelled", {"travel", kTolvexFormPast | kTolvexFormPastParticiple}},
        {"studies", {"study", kTolvexFormPresent}},
        {"found", {"find", kTolvexFormAlsoVerb | kTolvexFormPast | kTolvexFormPastParticiple}},
    };
    VerbOracle oracle;
    oracle.recognise = [](const QString& word) {
        const auto it = forms.find(word);
        return it == forms.end() ? RecognisedForm{} : it->second;
    };
    oracle.classify = [](const QString& verb) {
        return verb == QLatin1String("withstand") ? 2 : 0;
    };
    return oracle;
}

TEST(BaseVerbsOf, FindsTheInfinitiveOfAForm) {
    const struct {
        const char* word;
        QStringList verbs;
    } cases[] = {
        {"went", {"go"}},
        {"Went", {"go"}},
        {" went ", {"go"}},
        {"go", {"go"}}, // an infinitive of the list is its own verb
        {"withstand", {"withstand"}}, // and one derived from it
        {"stood", {"stand"}},
        {"understood", {"understand"}},
        {"goes", {"go"}},
        {"walked", {"walk"}},
        {"travelled", {"travel"}},
        {"studies", {"study"}},
        {"found", {"found", "find"}}, // itself first, as the page conjugates it
        {"walk", {}},                 // not a form of another verb, not in the list
        {"xyzzy", {}},
        {"a", {}},
        {"went!", {}},
        {"w3nt", {}},
    };
    const VerbOracle oracle = fakeOracle();
    for (const auto& c : cases)
        EXPECT_EQ(BaseVerbsOf(QString::fromLatin1(c.word), kIrregular, oracle), c.verbs) << c.word;
}

TEST(BaseVerbsOf, WithoutALibraryOnlyTheListAnswers) {
    EXPECT_EQ(BaseVerbsOf(QStringLiteral("went"), kIrregular, VerbOracle{}), QStringList{"go"});
    EXPECT_EQ(BaseVerbsOf(QStringLiteral("was"), kIrregular, VerbOracle{}), QStringList{"be"});
    EXPECT_EQ(BaseVerbsOf(QStringLiteral("burned"), kIrregular, VerbOracle{}),
              QStringList{"burn"});
    EXPECT_TRUE(BaseVerbsOf(QStringLiteral("walked"), kIrregular, VerbOracle{}).isEmpty());
}

class RealLibrary : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(BindTolvex(ExecutableDir()), QString()); }
};

QVector<QStringList> LibraryRows() {
    Tolvex::InitLibrary();
    QVector<QStringList> rows;
    for (int r = 1; r <= Tolvex::GetIrregularCount(); ++r) {
        QStringList row;
        for (int c = 0; c < 5; ++c)
            row << QString::fromStdString(Tolvex::GetIrregularCell(r, c));
        rows << row;
    }
    return rows;
}

TEST_F(RealLibrary, FormsOfTheProgramsOwnList) {
    const QVector<QStringList> rows = LibraryRows();
    ASSERT_GT(rows.size(), 50);
    const VerbOracle oracle = LibraryVerbOracle();
    const struct {
        const char* word;
        const char* verb;
    } cases[] = {
        {"went", "go"},           {"understood", "understand"},
        {"walked", "walk"},       {"lived", "live"},
        {"going", "go"},          {"stopped", "stop"},
        {"worked", "work"},       {"taught", "teach"},
        {"forecast", "forecast"}, {"travelled", "travel"},
        {"studies", "study"},     {"studied", "study"},
        {"found", "find"},        {"found", "found"},
    };
    for (const auto& c : cases) {
        const QStringList verbs = BaseVerbsOf(QString::fromLatin1(c.word), rows, oracle);
        EXPECT_TRUE(verbs.contains(QString::fromLatin1(c.verb)))
            << c.word << " -> " << verbs.join(',').toStdString();
        EXPECT_FALSE(verbs.contains(QStringLiteral("travell"))) << c.word;
    }
}

// The search and the page share one recognition: every form of every verb
// of the irregular list leads back to its verb (the library's own data).
TEST_F(RealLibrary, EveryFormOfTheListLeadsBackToItsVerb) {
    const QVector<QStringList> rows = LibraryRows();
    const VerbOracle oracle = LibraryVerbOracle();
    static const QRegularExpression separators(QStringLiteral("[/,;\\s]+"));
    for (const QStringList& row : rows) {
        const QString verb = row.first().trimmed().toLower();
        for (int column = 1; column < 4; ++column)
            for (const QString& form : row.at(column).toLower().split(separators, Qt::SkipEmptyParts))
                EXPECT_TRUE(BaseVerbsOf(form, rows, oracle).contains(verb))
                    << form.toStdString() << " -> " << verb.toStdString() << ": "
                    << BaseVerbsOf(form, rows, oracle).join(',').toStdString();
    }
}

} // namespace
