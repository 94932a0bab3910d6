// Reverse look-up of English verb forms, against a small stand-in for the
// verb library and against the real one.
#include "TolvexApi.h"
#include "TolvexWrappers.h"
#include "VerbLookup.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

const QVector<QStringList> kIrregular = {
    {"be", "was/were", "been", "being", "být"},
    {"go", "went", "gone", "going", "jít"},
    {"stand", "stood", "stood", "standing", "stát"},
    {"burn", "burnt, burned", "burnt, burned", "burning", "hořet"},
};

// Regular verbs it knows: walk, live, stop, study, need; "understand" is
// derived from "stand"; the irregular ones are those of kIrregular.
VerbOracle fakeOracle() {
    static const QSet<QString> irregular{"be", "go", "stand", "burn"};
    VerbOracle oracle;
    oracle.classify = [](const QString& verb, QString& prefix, QString& stem) {
        if (verb == QLatin1String("understand")) {
            prefix = QStringLiteral("under");
            stem = QStringLiteral("stand");
            return 2;
        }
        return irregular.contains(verb) ? 1 : 0;
    };
    auto regularEd = [](const QString& v) {
        if (v.endsWith(QLatin1Char('e')))
            return v + QLatin1Char('d');
        if (v.endsWith(QLatin1Char('y')))
            return v.chopped(1) + QStringLiteral("ied");
        if (v == QLatin1String("stop"))
            return QStringLiteral("stopped");
        return v + QStringLiteral("ed");
    };
    oracle.regularPast = regularEd;
    oracle.regularPastParticiple = regularEd;
    oracle.regularPresentParticiple = [](const QString& v) {
        if (v.endsWith(QLatin1Char('e')))
            return v.chopped(1) + QStringLiteral("ing");
        if (v == QLatin1String("stop"))
            return QStringLiteral("stopping");
        return v + QStringLiteral("ing");
    };
    oracle.irregularPresentParticiple = [](const QString& v) { return v + QStringLiteral("ing"); };
    oracle.thirdPerson = [](const QString& v) {
        if (v == QLatin1String("go"))
            return QStringLiteral("goes");
        if (v.endsWith(QLatin1Char('y')))
            return v.chopped(1) + QStringLiteral("ies");
        return v + QLatin1Char('s');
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
        {"go", {"go"}},
        {"were", {"be"}},
        {"was", {"be"}}, // not a regular "wa"
        {"burned", {"burn"}},
        {"stood", {"stand"}},
        {"understood", {"understand"}},
        {"goes", {"go"}},
        {"walked", {"walk"}},
        {"lived", {"live"}},
        {"living", {"live"}},
        {"stopped", {"stop"}},
        {"studies", {"study"}},
        {"studied", {"study"}},
        {"walks", {"walk"}},
        {"xyzzy", {}},
        {"a", {}},
        {"went away", {}},
    };
    const VerbOracle oracle = fakeOracle();
    for (const auto& c : cases)
        EXPECT_EQ(BaseVerbsOf(QString::fromLatin1(c.word), kIrregular, oracle), c.verbs) << c.word;
}

TEST(BaseVerbsOf, WithoutALibraryOnlyTheListAnswers) {
    EXPECT_EQ(BaseVerbsOf(QStringLiteral("went"), kIrregular, VerbOracle{}), QStringList{"go"});
    EXPECT_TRUE(BaseVerbsOf(QStringLiteral("walked"), kIrregular, VerbOracle{}).isEmpty());
}

class RealLibrary : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(BindTolvex(ExecutableDir()), QString()); }
};

TEST_F(RealLibrary, FormsOfTheProgramsOwnList) {
    Tolvex::InitLibrary();
    const int count = Tolvex::GetIrregularCount();
    ASSERT_GT(count, 50);
    QVector<QStringList> rows;
    for (int r = 1; r <= count; ++r) {
        QStringList row;
        for (int c = 0; c < 5; ++c)
            row << Tolvex::GetIrregularCell(r, c);
        rows << row;
    }
    const VerbOracle oracle = LibraryVerbOracle();
    const struct {
        const char* word;
        const char* verb;
    } cases[] = {
        {"went", "go"},           {"understood", "understand"},
        {"walked", "walk"},       {"lived", "live"},
        {"going", "go"},          {"stopped", "stop"},
        {"worked", "work"},       {"taught", "teach"},
        {"forecast", "forecast"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(BaseVerbsOf(QString::fromLatin1(c.word), rows, oracle)
                        .contains(QString::fromLatin1(c.verb)))
            << c.word << " -> "
            << BaseVerbsOf(QString::fromLatin1(c.word), rows, oracle).join(',').toStdString();
}

} // namespace
