// brevanta-conjugate run as a user runs it.
#include "ConjugateCli.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct RunResult {
    int exitCode = -1;
    QString out;
    QString err;
};

RunResult Conjugator(const QStringList& arguments, const QByteArray& input = {},
                     const QString& program = QStringLiteral(BREVANTA_CONJUGATE)) {
    QProcess p;
    p.start(program, arguments);
    EXPECT_TRUE(p.waitForStarted());
    p.write(input);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

const char* const kHeader =
    "verb\tclass\tclass_text\tprefix\tstem\tpast\tpast_participle\tpresent_participle\tpresent\t"
    "perfect_participle\tfuture\tpast_infinitive\tpresent_infinitive\tt110\tt111\tt112\tt113\t"
    "t120\tt121\tt122\tt130\tt131\tt132\tt133\tt140\tt141\tt142\tt150\tt151\tt152\tt160\tt161";

TEST(ConjugateCli, TsvGivesTheHeaderAndOneLinePerVerb) {
    const RunResult r = Conjugator({QStringLiteral("--tsv"), QStringLiteral("take"),
                                    QStringLiteral("understand"), QStringLiteral("give up")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5); // header, three verbs, the empty text after the last line end
    EXPECT_EQ(lines[0], QString::fromUtf8(kHeader));
    EXPECT_EQ(lines[1],
              QString::fromUtf8(
                  "take\t1\tNepravidelné\t\ttake\ttook\ttaken\ttaking\ttake/takes\thaving "
                  "taken\twill take\thave/has taken\ttake\ttook\twas/were taking\twas/were "
                  "taken\twas/were being taken\thad taken\thad been taking\thad been "
                  "taken\ttake/takes\tam/is/are taking\tam/is/are taken\tam/is/are being "
                  "taken\thave/has taken\thave/has been taking\thave/has been taken\twill "
                  "take\twill be taking\twill be taken\twill have taken\twill have been taking"));
    const QStringList understand = lines[2].split(QLatin1Char('\t'));
    ASSERT_EQ(understand.size(), 32);
    EXPECT_EQ(understand.mid(0, 7),
              QStringList({"understand", "2", QStringLiteral("Nepravidelné odvozené"), "under",
                           "stand", "understood", "understood"}));
    const QStringList giveUp = lines[3].split(QLatin1Char('\t'));
    ASSERT_EQ(giveUp.size(), 32);
    EXPECT_EQ(giveUp.mid(5, 4),
              QStringList({"gave up", "given up", "giving up", "give up/gives up"}));
}

TEST(ConjugateCli, ReadsVerbsFromStandardInput) {
    const RunResult r = Conjugator({QStringLiteral("--tsv")}, "  GO  \r\n\n\nto stop\n");
    ASSERT_EQ(r.exitCode, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("GO\t1\tNepravidelné\t\tGO\tWENT\tGONE\t")));
    EXPECT_TRUE(
        lines[2].startsWith(QStringLiteral("to stop\t0\tPravidelné\t\tto stop\tstopped\t")));
}

TEST(ConjugateCli, ReadableBlockByDefault) {
    const RunResult r = Conjugator({QStringLiteral("take")});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Sloveso: take\nTřída: Nepravidelné\n")));
    EXPECT_TRUE(
        r.out.contains(QStringLiteral("\nMinulý\n  Prostý: took\n  Průběhový: was/were taking\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("  Perfektní: having taken\n")));
}

TEST(ConjugateCli, IrregularTableAsTsv) {
    const RunResult r = Conjugator({QStringLiteral("--irregular"), QStringLiteral("--tsv")});
    ASSERT_EQ(r.exitCode, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_GT(lines.size(), 201);
    EXPECT_EQ(lines[0],
              QStringLiteral("infinitive\tpast\tpast_participle\tpresent_participle\tczech"));
    EXPECT_TRUE(lines.contains(QStringLiteral("learn\tlearnt/learned\tlearnt/learned\tlearning\t"
                                              "učit se, naučit se, dozvědět se")));
    for (const QString& line : lines)
        EXPECT_EQ(line.count(QLatin1Char('\t')), 4) << line.toStdString();
}

TEST(ConjugateCli, BadOptionGivesUsageAndStatusTwo) {
    const RunResult r = Conjugator({QStringLiteral("--bogus"), QStringLiteral("take")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains(QStringLiteral("--bogus")));
    EXPECT_TRUE(r.err.contains(QStringLiteral("Použití")));
}

TEST(ConjugateCli, MissingLibraryIsNamedWithStatusOne) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
    const QString copy = root.filePath(QStringLiteral("bin/brevanta-conjugate"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(BREVANTA_CONJUGATE), copy));
    const RunResult r = Conjugator({QStringLiteral("take")}, {}, copy);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("libtolvex.so.0"))) << r.err.toStdString();
}

TEST(ConjugateCli, ParsesOptionsAndVerbs) {
    const CliOptions o = ParseCliArguments({QStringLiteral("--tsv"), QStringLiteral("go"),
                                            QStringLiteral("--"), QStringLiteral("--x")});
    EXPECT_TRUE(o.tsv);
    EXPECT_FALSE(o.irregular);
    EXPECT_TRUE(o.badOption.isEmpty());
    EXPECT_EQ(o.verbs, QStringList({QStringLiteral("go"), QStringLiteral("--x")}));
    EXPECT_EQ(ParseCliArguments({QStringLiteral("-x")}).badOption, QStringLiteral("-x"));
    EXPECT_TRUE(ParseCliArguments({QStringLiteral("--version")}).version);
}

TEST(ConjugateCli, PrintsItsVersion) {
    const RunResult r = Conjugator({QStringLiteral("--version")}, {});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("brevanta-conjugate (Brevanta) "))) << r.out.toStdString();
}

} // namespace
