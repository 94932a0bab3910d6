// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// brevanta-conjugate run as a user runs it: a child process with arguments,
// standard input, and outputs that fail.
#include "ConjugateCli.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iterator>
#include <string>

namespace {

// The program under test, its path taken from the BREVANTA_CONJUGATE macro; every run below starts
// it unless another program is named.
const QString kConjugate = QStringLiteral(BREVANTA_CONJUGATE);

struct RunResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// Writes all of input, then closes standard input, so the program sees the end of input at once
// when input is empty. It waits up to a minute. A start, finish or exit-status failure is
// recorded, but the run still returns whatever QProcess has.
RunResult Conjugator(const QStringList& arguments, const QByteArray& input = {},
                     const QString& program = kConjugate) {
    QProcess p;
    p.start(program, arguments);
    EXPECT_TRUE(p.waitForStarted());
    p.write(input);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    // A program killed by a signal ends with CrashExit, and this check keeps that from passing as
    // an exit code.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The conjugator under a shell, for redirections QProcess cannot make; the
// script finds the program as "$0".
RunResult Shell(const QString& script) {
    // With sh -c, the argument after the script becomes $0, so each script starts the conjugator
    // as "$0"; standard input is empty.
    return Conjugator({QStringLiteral("-c"), script, kConjugate}, {}, QStringLiteral("/bin/sh"));
}

// Empty pieces are dropped, so blank lines and the final line end do not count; the line counts in
// the tests below are of nonempty lines.
QStringList Lines(const QString& out) {
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

const char* const kHeader =
    "verb\tclass\tclass_text\tprefix\tstem\tpast\tpast_participle\tpresent_participle\tpresent\t"
    "perfect_participle\tfuture\tpast_infinitive\tpresent_infinitive\tt110\tt111\tt112\tt113\t"
    "t120\tt121\tt122\tt130\tt131\tt132\tt133\tt140\tt141\tt142\tt150\tt151\tt152\tt160\tt161\t"
    "base";
// kHeader names 33 columns, and every verb line must split into as many cells; an empty last cell
// still counts, since split keeps empty parts by default.
constexpr int kColumns = 33;

TEST(ConjugateCli, TsvGivesTheHeaderAndOneLinePerVerb) {
    const RunResult r = Conjugator({QStringLiteral("--tsv"), QStringLiteral("take"),
                                    QStringLiteral("understand"), QStringLiteral("give up")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    const QStringList lines = r.out.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5); // header, three verbs, the empty text after the last line end
    EXPECT_EQ(lines[0], QString::fromUtf8(kHeader));
    // The line for take ends in a tab: the base column is empty because take was typed in its base
    // form.
    EXPECT_EQ(lines[1],
              QString::fromUtf8(
                  "take\t1\tNepravidelné\t\ttake\ttook\ttaken\ttaking\ttake/takes\thaving "
                  "taken\twill take\tto have taken\ttake\ttook\twas/were taking\twas/were "
                  "taken\twas/were being taken\thad taken\thad been taking\thad been "
                  "taken\ttake/takes\tam/is/are taking\tam/is/are taken\tam/is/are being "
                  "taken\thave/has taken\thave/has been taking\thave/has been taken\twill "
                  "take\twill be taking\twill be taken\twill have taken\twill have been taking\t"));
    // Only some cells are checked for these verbs. understand shows class 2 with prefix and stem
    // apart, and give up keeps its particle in each form.
    const QStringList understand = lines[2].split(QLatin1Char('\t'));
    ASSERT_EQ(understand.size(), kColumns);
    EXPECT_EQ(understand.mid(0, 7),
              QStringList({"understand", "2", QStringLiteral("Nepravidelné odvozené"), "under",
                           "stand", "understood", "understood"}));
    const QStringList giveUp = lines[3].split(QLatin1Char('\t'));
    ASSERT_EQ(giveUp.size(), kColumns);
    EXPECT_EQ(giveUp.mid(5, 4),
              QStringList({"gave up", "given up", "giving up", "give up/gives up"}));
}

TEST(ConjugateCli, ReadsVerbsFromStandardInputSkippingBlankLines) {
    // "  GO  \r\n" is trimmed, the carriage return included, and blank or whitespace-only lines
    // give no line. The forms keep the typed capitals, as WENT and GONE show.
    const RunResult r = Conjugator({QStringLiteral("--tsv")}, "  GO  \r\n\n \t \n\nto stop\n");
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    const QStringList lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("GO\t1\tNepravidelné\t\tGO\tWENT\tGONE\t")));
    EXPECT_TRUE(
        lines[2].startsWith(QStringLiteral("to stop\t0\tPravidelné\t\tto stop\tstopped\t")));
}

// A line typed at a terminal or sent down a pipe is answered before the
// input ends: the program does not wait for a batch of lines to fill.
TEST(ConjugateCli, LinesSentOneByOneAreAnsweredAsTheyCome) {
    QProcess p;
    p.start(kConjugate, {});
    ASSERT_TRUE(p.waitForStarted());
    // A refused line and a verb are sent while the write channel stays open, so any answer seen
    // here came before the end of input.
    p.write("go!\ngo\n");
    // Standard error is watched first; whatever output arrived meanwhile is kept in out below.
    p.setReadChannel(QProcess::StandardError);
    ASSERT_TRUE(p.waitForReadyRead(30000)) << "no message while the input is open";
    EXPECT_TRUE(p.readAllStandardError().contains("řádek 1: „go!“"));
    p.setReadChannel(QProcess::StandardOutput);
    QByteArray out = p.readAllStandardOutput(); // what came while waiting for the message
    // Reads on until the text holds the Předbudoucí heading, taken here as the sign that the block
    // for go has come, or until 30 seconds pass with nothing new.
    while (!out.contains("Předbudoucí") && p.waitForReadyRead(30000))
        out += p.readAllStandardOutput();
    EXPECT_TRUE(out.startsWith("Sloveso: go\n")) << "no answer while the input is open";
    // After the channel closes, the last verb must still come out before the program exits with 0.
    p.write("take\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardOutput().contains("Sloveso: take\n"));
}

// The first cell keeps the typed text and the stem shows the verb the library found. The last
// column names a base only when the typed text was another form; "found" and "go" are taken as
// verbs in their own right, with an empty base.
TEST(ConjugateCli, RecognisedFormsNameTheirBaseInTheLastColumn) {
    const struct {
        const char* typed;
        const char* stem;
        const char* base;
    } cases[] = {
        {"went", "go", "go"},          {"travelled", "travel", "travel"},
        {"studies", "study", "study"}, {"found", "found", ""},
        {"go", "go", ""},
    };
    QByteArray input;
    for (const auto& c : cases)
        input += QByteArray(c.typed) + '\n';
    const RunResult r = Conjugator({QStringLiteral("--tsv")}, input);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = Lines(r.out);
    // One header line plus one line per case.
    ASSERT_EQ(lines.size(), 1 + int(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const QStringList cells = lines[int(i) + 1].split(QLatin1Char('\t'));
        ASSERT_EQ(cells.size(), kColumns) << cases[i].typed;
        EXPECT_EQ(cells[0], QString::fromUtf8(cases[i].typed)); // what was typed
        EXPECT_EQ(cells[4], QString::fromUtf8(cases[i].stem));
        EXPECT_EQ(cells.last(), QString::fromUtf8(cases[i].base));
    }
}

// Without --tsv, forms are listed under Czech headings, each entry indented by two spaces.
TEST(ConjugateCli, ReadableBlockSaysWhatTheFormIs) {
    RunResult r = Conjugator({QStringLiteral("take")});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Sloveso: take\nTřída: Nepravidelné\n")));
    EXPECT_TRUE(
        r.out.contains(QStringLiteral("\nMinulý\n  Prostý: took\n  Průběhový: was/were taking\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("  Perfektní: having taken\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("Infinitiv\n  Minulý: to have taken\n")));

    // A recognised form adds a note line naming its base ahead of the class, and the stem shows
    // the base.
    r = Conjugator({QStringLiteral("went")});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Sloveso: went\n"
                                                "Poznámka: went je minulý čas slovesa go\n"
                                                "Třída: Nepravidelné\nPředpona: \nKmen: go\n")))
        << r.out.toStdString();
}

// Text that cannot be a verb: no forms, a line on standard error naming it,
// and a failure status only when nothing could be conjugated.
TEST(ConjugateCli, RefusedInputIsNamedOnStandardError) {
    // Status 1 comes only when every input was refused: "" beside "go" gives 0. Input of blank
    // lines alone gives 0 and just the header, since blank lines are neither conjugated nor
    // refused.
    const struct {
        QStringList arguments;
        QByteArray input;
        int exitCode;
        int linesOut; // the header included
        QStringList errors;
    } cases[] = {
        {{"--tsv", "go!"}, {}, 1, 1, {"argument 1: „go!“ není anglické sloveso: obsahuje znak „!“."}},
        {{"--tsv", "", "go"}, {}, 0, 2, {"argument 1: Není zadáno žádné sloveso."}},
        {{"--tsv", "   ", "g0"},
         {},
         1,
         1,
         {"argument 1: Není zadáno žádné sloveso.",
          "argument 2: „g0“ není anglické sloveso: obsahuje číslici."}},
        {{"--tsv"},
         "go?\n\n   \n3 times\n",
         1,
         1,
         {"řádek 1: „go?“ není anglické sloveso: obsahuje znak „?“.",
          "řádek 4: „3 times“ není anglické sloveso: obsahuje číslici."}},
        {{"--tsv"}, "deep-freeze\n-go\n", 0, 2, {"řádek 2: „-go“ není anglické sloveso"}},
        {{"--tsv"}, "\n\n  \n", 0, 1, {}},
        {{"go!"}, {}, 1, 0, {"argument 1: „go!“"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString() + " < " +
                     c.input.toStdString());
        const RunResult r = Conjugator(c.arguments, c.input);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(Lines(r.out).size(), c.linesOut) << r.out.toStdString();
        const QStringList errors = Lines(r.err);
        // Asserting the count first keeps the loop below from indexing past c.errors.
        ASSERT_EQ(errors.size(), c.errors.size()) << r.err.toStdString();
        for (int i = 0; i < errors.size(); ++i)
            EXPECT_TRUE(errors[i].startsWith(QStringLiteral("brevanta-conjugate: ") + c.errors[i]))
                << errors[i].toStdString();
    }
}

TEST(ConjugateCli, LinesWithNulBytesOrBrokenUtf8AreNamedAndLeftOut) {
    // Five lines: "go", one holding a NUL byte, one opening with invalid UTF-8 bytes, "stop", and
    // a lone lead byte with no line end. The length sizeof raw - 1 drops only the literal's
    // terminator and keeps the inner NUL, where a C-string constructor would stop.
    const char raw[] = "go\nx\0y\n\xff\xfe stop\nstop\n\xc3";
    const QByteArray input(raw, sizeof raw - 1);
    const RunResult r = Conjugator({QStringLiteral("--tsv")}, input);
    EXPECT_EQ(r.exitCode, 0);
    const QStringList lines = Lines(r.out);
    // Header plus go and stop; the refused lines leave the status at 0, since two lines were
    // conjugated.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("go\t")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("stop\t")));
    // Messages follow input order, and the last line is named even without a final line end.
    EXPECT_EQ(Lines(r.err),
              QStringList({QStringLiteral("brevanta-conjugate: řádek 2: obsahuje nulový bajt; "
                                          "řádek je vynechán"),
                           QStringLiteral("brevanta-conjugate: řádek 3: není platné UTF-8; "
                                          "vynecháno"),
                           QStringLiteral("brevanta-conjugate: řádek 5: není platné UTF-8; "
                                          "vynecháno")}));
}

// A 300-letter verb is cut to 255 letters, whether it comes as an argument or as a line with
// trailing blanks, and the message names where it came from.
TEST(ConjugateCli, AVerbLongerThanTheLibraryTakesIsCutAndSaidSo) {
    const QByteArray verb(300, 'a');
    for (const bool asArgument : {true, false}) {
        SCOPED_TRACE(asArgument);
        const RunResult r = asArgument
                                ? Conjugator({QStringLiteral("--tsv"), QString::fromLatin1(verb)})
                                : Conjugator({QStringLiteral("--tsv")}, verb + "  \n");
        EXPECT_EQ(r.exitCode, 0);
        const QStringList lines = Lines(r.out);
        ASSERT_EQ(lines.size(), 2);
        const QStringList cells = lines[1].split(QLatin1Char('\t'));
        EXPECT_EQ(cells[0], QString(255, QLatin1Char('a')));
        // Cell 5 is the past: the cut verb is handled as regular, so its past is the 255 letters
        // plus "ed".
        EXPECT_EQ(cells[5], QString(255, QLatin1Char('a')) + QStringLiteral("ed"));
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("brevanta-conjugate: ") +
                                     (asArgument ? QStringLiteral("argument 1: ")
                                                 : QStringLiteral("řádek 1: ")) +
                                     QStringLiteral("sloveso delší než 255 znaků je zkráceno")))
            << r.err.toStdString();
    }
    // Blanks after the 255th character cut nothing.
    const RunResult r = Conjugator({QStringLiteral("--tsv")}, QByteArray(255, 'b') + "     \n");
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
}

// A line of 250 MB on standard input: the conjugator's memory does not grow
// with it. Its peak resident size, from the kernel, stays far below the line.
TEST(ConjugateCli, MemoryDoesNotGrowWithAHugeLine) {
    // Raw pipes and fork are used instead of QProcess so that wait4 can report the child's
    // resource usage.
    int in[2], out[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    const QByteArray program = kConjugate.toLocal8Bit();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // In the child, standard input reads the in pipe and both outputs go to the out pipe, so
    // messages and forms are read together. If execl fails, _exit(127) leaves without running the
    // parent's cleanup.
    if (child == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(in[1]);
        close(out[0]);
        execl(program.constData(), program.constData(), "--tsv", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent closes its copies of the child's ends; with out[1] left open here, the read loop
    // below would never see end of file.
    close(in[0]);
    close(out[1]);
    // 250 chunks of 1 MiB make one line with no line end; each chunk is written in a retry loop,
    // and a failed or zero write stops all writing.
    const std::string chunk(1 << 20, 'a');
    bool written = true;
    for (int i = 0; i < 250 && written; ++i)
        for (std::size_t at = 0; at < chunk.size() && written;) {
            const ssize_t n = write(in[1], chunk.data() + at, chunk.size() - at);
            written = n > 0;
            at += written ? std::size_t(n) : 0;
        }
    EXPECT_TRUE(written);
    // Ends the huge line and adds a short verb, to show the program goes on after it.
    EXPECT_EQ(write(in[1], "\nstop\n", 6), 6);
    close(in[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    // wait4 reaps the child and fills usage; ru_maxrss counts kilobytes on Linux, so the bound is
    // 100 MiB against a 250 MiB line.
    ASSERT_EQ(wait4(child, &status, 0, &usage), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_LT(usage.ru_maxrss, 100 * 1024) << "peak resident size in KiB";
    EXPECT_NE(output.find("řádek 1: sloveso delší než 255 znaků je zkráceno"), std::string::npos);
    // The cut line opens a TSV line of 255 letters with class 0.
    EXPECT_NE(output.find("\n" + std::string(255, 'a') + "\t0\t"), std::string::npos);
    EXPECT_NE(output.find("\nstop\t0\t"), std::string::npos);
}

// Output and input that fail: never a success without a word.
TEST(ConjugateCli, FailedInputAndOutputAreReported) {
    // Each script makes one stream fail through the shell: writes to /dev/full fail with no space
    // left, >&- closes standard output, and < / makes standard input a directory. Standard error
    // must hold exactly the one message, and the status must be 1.
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"exec \"$0\" --tsv go > /dev/full", "výstup nelze zapsat: No space left on device"},
        {"exec \"$0\" --irregular > /dev/full", "výstup nelze zapsat: No space left on device"},
        {"exec \"$0\" --help > /dev/full", "výstup nelze zapsat: No space left on device"},
        {"exec \"$0\" go >&-", "standardní výstup není otevřený"},
        {"exec \"$0\" --tsv < /", "standardní vstup nelze číst: Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const RunResult r = Shell(QString::fromUtf8(c.script));
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, QStringLiteral("brevanta-conjugate: ") + QString::fromUtf8(c.message) +
                             QLatin1Char('\n'));
    }
    // A large output fails at its first piece, not only at the end.
    const RunResult r = Shell(QStringLiteral("yes go | head -n 2000 | \"$0\" --tsv > /dev/full"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("No space left on device")));
}

// ldd lists the shared libraries the program loads; it must load libc and nothing whose name
// contains Qt in any case.
TEST(ConjugateCli, NeedsNoQt) {
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {kConjugate});
    ASSERT_TRUE(ldd.waitForFinished(30000));
    const QString libraries = QString::fromUtf8(ldd.readAllStandardOutput());
    EXPECT_TRUE(libraries.contains(QStringLiteral("libc.so"))) << libraries.toStdString();
    EXPECT_FALSE(libraries.contains(QStringLiteral("Qt"), Qt::CaseInsensitive))
        << libraries.toStdString();
}

TEST(ConjugateCli, IrregularTableAsTsv) {
    const RunResult r = Conjugator({QStringLiteral("--irregular"), QStringLiteral("--tsv")});
    ASSERT_EQ(r.exitCode, 0);
    const QStringList lines = Lines(r.out);
    // More than 201 nonempty lines: the header and at least 201 rows.
    EXPECT_GT(lines.size(), 201);
    EXPECT_EQ(lines[0],
              QStringLiteral("infinitive\tpast\tpast_participle\tpresent_participle\tczech"));
    EXPECT_TRUE(lines.contains(QStringLiteral("learn\tlearnt/learned\tlearnt/learned\tlearning\t"
                                              "učit se, dozvědět se")));
    // Every line, the header included, holds exactly four tabs, so no field contains a tab of its
    // own.
    for (const QString& line : lines)
        EXPECT_EQ(line.count(QLatin1Char('\t')), 4) << line.toStdString();
}

TEST(ConjugateCli, IrregularTableAlignedInCharacters) {
    const RunResult r = Conjugator({QStringLiteral("--irregular")});
    ASSERT_EQ(r.exitCode, 0);
    const QStringList lines = Lines(r.out);
    ASSERT_GT(lines.size(), 2);
    // The header's offset of the Czech column in QString code units, which count each Czech letter
    // here as one.
    const qsizetype czech = lines[0].indexOf(QStringLiteral("ČESKÝ VÝZNAM"));
    ASSERT_GT(czech, 0);
    // Czech letters count as one character each: the last column starts at
    // the same place on every line.
    for (const QString& line : lines) {
        // Every line has two spaces just before that offset and a non-space at it, so padding must
        // count characters, not UTF-8 bytes.
        EXPECT_EQ(line.mid(czech - 2, 2), QStringLiteral("  ")) << line.toStdString();
        EXPECT_NE(line.at(czech), QLatin1Char(' ')) << line.toStdString();
    }
}

// An unknown option gives status 2, nothing on standard output, and usage text on standard error
// that names the option.
TEST(ConjugateCli, BadOptionGivesUsageAndStatusTwo) {
    const RunResult r = Conjugator({QStringLiteral("--bogus"), QStringLiteral("take")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains(QStringLiteral("--bogus")));
    EXPECT_TRUE(r.err.contains(QStringLiteral("Použití")));
}

// The verb library's code is linked in: a copy of the program alone, far
// from any libtolvex, answers as the one in the build tree does.
TEST(ConjugateCli, RunsWithNoLibraryBesideIt) {
    // The copy sits in a new temporary bin folder outside the build tree. Its answer for took must
    // hold the past participle and equal the build tree program's output exactly.
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
    const QString copy = root.filePath(QStringLiteral("bin/brevanta-conjugate"));
    ASSERT_TRUE(QFile::copy(kConjugate, copy));
    const QStringList arguments = {QStringLiteral("--tsv"), QStringLiteral("took")};
    const RunResult alone = Conjugator(arguments, {}, copy);
    EXPECT_EQ(alone.exitCode, 0) << alone.err.toStdString();
    EXPECT_TRUE(alone.out.contains(QStringLiteral("\ttaken\t"))) << alone.out.toStdString();
    EXPECT_EQ(alone.out, Conjugator(arguments).out);
}

// ParseCliArguments is called directly, with no process. "--" ends the options, so "--x" after it
// is a verb; a lone "-" is a verb, while "-x" comes back as the bad option.
TEST(ConjugateCli, ParsesOptionsAndVerbs) {
    const CliOptions o = ParseCliArguments({"--tsv", "go", "--", "--x"});
    EXPECT_TRUE(o.tsv);
    EXPECT_FALSE(o.irregular);
    EXPECT_TRUE(o.badOption.empty());
    EXPECT_EQ(o.verbs, (std::vector<std::string>{"go", "--x"}));
    EXPECT_EQ(ParseCliArguments({"-x"}).badOption, "-x");
    EXPECT_TRUE(ParseCliArguments({"--version"}).version);
    EXPECT_EQ(ParseCliArguments({"-"}).verbs, std::vector<std::string>{"-"});
}

// The version line opens with the program's name and "(Brevanta)", with status 0.
TEST(ConjugateCli, PrintsItsVersion) {
    const RunResult r = Conjugator({QStringLiteral("--version")}, {});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("brevanta-conjugate (Brevanta) ")))
        << r.out.toStdString();
}

} // namespace
