// The binding to the real libtolvex and the composition on top of it: what the
// conjugation page and brevanta-conjugate show.
#include "Conjugation.h"
#include "TolvexApi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

// The binding tests come first: a library once loaded stays loaded.
TEST(Binding, MissingLibraryIsNamedAndLeavesTheTableAlone) {
    // Once loaded, the library is found by its name whatever the folder.
    if (void* loaded = dlopen("libtolvex.so.0", RTLD_LAZY | RTLD_NOLOAD)) {
        dlclose(loaded);
        GTEST_SKIP() << "libtolvex.so.0 is already loaded in this process";
    }
    const TolvexApi before = tolvexApi();
    const QString error = BindTolvex(QStringLiteral("/nonexistent/bin"));
    EXPECT_TRUE(error.contains(QStringLiteral("libtolvex.so.0"))) << error.toStdString();
    EXPECT_EQ(tolvexApi().ClassifyVerb, before.ClassifyVerb);
}

TEST(Binding, MissingOperationIsNamed) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("lib")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FAKE_INCOMPLETE_TOLVEX),
                            root.filePath(QStringLiteral("lib/libtolvex.so.0"))));
    const QString error = BindTolvex(root.filePath(QStringLiteral("bin")));
    EXPECT_TRUE(error.contains(QStringLiteral("libtolvex.so.0"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("ClassifyVerb"))) << error.toStdString();
}

class RealLibrary : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(BindTolvex(ExecutableDir()), QString()); }
};

std::vector<QString> Fields(const Conjugation& c) {
    std::vector<QString> fields;
    for (int edit : kFieldOrder)
        fields.push_back(c.editText(edit));
    return fields;
}

std::vector<QString> Strings(std::initializer_list<const char*> texts) {
    std::vector<QString> out;
    for (const char* t : texts)
        out.push_back(QString::fromUtf8(t));
    return out;
}

TEST_F(RealLibrary, Take) {
    const Conjugation c = Conjugate(QStringLiteral("take"));
    EXPECT_EQ(c.classText, QStringLiteral("Nepravidelné"));
    EXPECT_EQ(Fields(c), Strings({"taking",
                                  "taken",
                                  "having taken",
                                  "took",
                                  "take/takes",
                                  "will take",
                                  "have/has taken",
                                  "take",
                                  "took",
                                  "was/were taking",
                                  "was/were taken",
                                  "was/were being taken",
                                  "had taken",
                                  "had been taking",
                                  "had been taken",
                                  "take/takes",
                                  "am/is/are taking",
                                  "am/is/are taken",
                                  "am/is/are being taken",
                                  "have/has taken",
                                  "have/has been taking",
                                  "have/has been taken",
                                  "will take",
                                  "will be taking",
                                  "will be taken",
                                  "will have taken",
                                  "will have been taking"}));
}

TEST_F(RealLibrary, RegularVerb) {
    const Conjugation c = Conjugate(QStringLiteral("stop"));
    EXPECT_EQ(c.classText, QStringLiteral("Pravidelné"));
    EXPECT_EQ(Fields(c), Strings({"stopping",
                                  "stopped",
                                  "having stopped",
                                  "stopped",
                                  "stop/stops",
                                  "will stop",
                                  "have/has stopped",
                                  "stop",
                                  "stopped",
                                  "was/were stopping",
                                  "was/were stopped",
                                  "was/were being stopped",
                                  "had stopped",
                                  "had been stopping",
                                  "had been stopped",
                                  "stop/stops",
                                  "am/is/are stopping",
                                  "am/is/are stopped",
                                  "am/is/are being stopped",
                                  "have/has stopped",
                                  "have/has been stopping",
                                  "have/has been stopped",
                                  "will stop",
                                  "will be stopping",
                                  "will be stopped",
                                  "will have stopped",
                                  "will have been stopping"}));
}

TEST_F(RealLibrary, DerivedVerb) {
    const Conjugation c = Conjugate(QStringLiteral("withdraw"));
    EXPECT_EQ(c.classText, QStringLiteral("Nepravidelné odvozené"));
    EXPECT_EQ(c.prefix, QStringLiteral("with"));
    EXPECT_EQ(c.stem, QStringLiteral("draw"));
    EXPECT_EQ(Fields(c), Strings({"withdrawing",
                                  "withdrawn",
                                  "having withdrawn",
                                  "withdrew",
                                  "withdraw/withdraws",
                                  "will withdraw",
                                  "have/has withdrawn",
                                  "withdraw",
                                  "withdrew",
                                  "was/were withdrawing",
                                  "was/were withdrawn",
                                  "was/were being withdrawn",
                                  "had withdrawn",
                                  "had been withdrawing",
                                  "had been withdrawn",
                                  "withdraw/withdraws",
                                  "am/is/are withdrawing",
                                  "am/is/are withdrawn",
                                  "am/is/are being withdrawn",
                                  "have/has withdrawn",
                                  "have/has been withdrawing",
                                  "have/has been withdrawn",
                                  "will withdraw",
                                  "will be withdrawing",
                                  "will be withdrawn",
                                  "will have withdrawn",
                                  "will have been withdrawing"}));
}

TEST_F(RealLibrary, AlternativesPhrasalVerbsAndCapitals) {
    Conjugation c = Conjugate(QStringLiteral("learn"));
    EXPECT_EQ(c.editText(2), QStringLiteral("learnt/learned"));
    EXPECT_EQ(c.editText(6), QStringLiteral("having learnt/learned"));
    EXPECT_EQ(c.editText(21), QStringLiteral("had learnt/learned"));
    c = Conjugate(QStringLiteral("misunderstand"));
    EXPECT_EQ(c.prefix, QStringLiteral("misunder"));
    EXPECT_EQ(c.editText(2), QStringLiteral("misunderstood"));
    c = Conjugate(QStringLiteral("give up"));
    EXPECT_EQ(c.editText(2), QStringLiteral("gave up"));
    EXPECT_EQ(c.editText(3), QStringLiteral("given up"));
    EXPECT_EQ(c.editText(4), QStringLiteral("giving up"));
    EXPECT_EQ(c.editText(5), QStringLiteral("give up/gives up"));
    c = Conjugate(QStringLiteral("GO"));
    EXPECT_EQ(c.editText(2), QStringLiteral("WENT"));
    EXPECT_EQ(c.editText(18), QStringLiteral("WAS/WERE GOING"));
    c = Conjugate(QStringLiteral("travel"));
    EXPECT_EQ(c.editText(2), QStringLiteral("travelled/traveled"));
    EXPECT_EQ(c.editText(18), QStringLiteral("was/were travelling/traveling"));
    c = Conjugate(QStringLiteral("can"));
    EXPECT_EQ(c.editText(2), QStringLiteral("could/was/were able to"));
    EXPECT_EQ(c.editText(24), QStringLiteral("will be able to"));
}

TEST_F(RealLibrary, LongAndOddInput) {
    const Conjugation c = Conjugate(QString(300, QLatin1Char('a')));
    EXPECT_EQ(c.editText(2), QString(255, QLatin1Char('a')) + QStringLiteral("ed"));
    EXPECT_EQ(c.editText(9).size(), 300);
    for (const QString& odd : {QString(), QStringLiteral("  "), QStringLiteral("čau"),
                               QStringLiteral("\x01\x02"), QString::fromUcs4(U"\U0001F600")})
        EXPECT_EQ(Conjugate(odd).verbClass, 0);
}

} // namespace
