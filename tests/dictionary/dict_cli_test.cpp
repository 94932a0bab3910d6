// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// brevanta-dict's arguments, readable output, table lines and exit status;
// input read and answered line by line, lines refused, failed reads and
// writes, and the program itself under a closed output and a file-size limit.
#include "DictCli.h"
#include "FakeVerbs.h"
#include "TestDictionary.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace dict;
using namespace dict_test;

namespace {

// The result of one in-process run: the exit status and every byte written to the output and error
// streams.
struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// Runs RunDictCli in this process on three anonymous temporary files: input goes in by descriptor,
// output by descriptor and errors as a FILE*, and both output and errors are read back in full
// once the run returns.
CliRun RunCli(Dictionary& dictionary, const std::vector<std::string>& arguments, const std::string& input = {}) {
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in);
    // Without the rewind the read position would sit at the end of what was just written, and the
    // CLI would see empty input.
    std::rewind(in);
    const int status =
        RunDictCli(dictionary, ParseDictCliArguments(arguments), fileno(in), fileno(out), err);
    // Rewinds first, because the CLI's writes left the position at the end, then reads to end of
    // file and closes the stream, so each stream can be read only once.
    const auto text = [](std::FILE* f) {
        std::rewind(f);
        std::string s;
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            s.append(buffer, n);
        std::fclose(f);
        return s;
    };
    // The input file is closed here and the other two inside text(); std::tmpfile's files are
    // deleted when closed.
    std::fclose(in);
    return {status, text(out), text(err)};
}

// The outcome of a forked run of the real program; the default -1 stays only if nothing sets it.
struct ProgramRun {
    bool exited = false; // false: ended by a signal
    int status = -1;     // the exit status, or the signal
    std::string out;
    std::string err;
};

// brevanta-dict under a shell, for the redirections a user makes; the script
// finds the program as "$0". inChild runs in the child before the shell.
ProgramRun Program(const std::string& script, const std::function<void()>& inChild = {}) {
    // The out and err files live in this folder, which is removed when Program returns, after both
    // have been read.
    TemporaryDir files;
    const std::string out = files.path() + "/out";
    const std::string err = files.path() + "/err";
    // The child points its stdout and stderr at the files and runs inChild, so settings such as
    // environment variables or resource limits reach only the child and what it execs. It then
    // execs sh with BREVANTA_DICT as $0; if exec fails, _exit(127) ends the forked copy without
    // running the test process's exit handlers.
    const pid_t child = ::fork();
    if (child == 0) {
        // Created with mode 0600 and truncated, so each run starts from empty files.
        const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(outFd, STDOUT_FILENO);
        ::dup2(errFd, STDERR_FILENO);
        // inChild runs after the redirections, so anything it prints lands in the captured files
        // and not in the test's own output.
        if (inChild)
            inChild();
        ::execl("/bin/sh", "sh", "-c", script.c_str(), BREVANTA_DICT, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // A signal death gives exited false and the signal number in status; a normal exit gives
    // WEXITSTATUS.
    int status = 0;
    ::waitpid(child, &status, 0);
    ProgramRun run;
    run.exited = WIFEXITED(status);
    run.status = run.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    // Read only after waitpid, so the child has finished writing both files.
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
}

// Builds a Dictionary over Debian's default paths with empty second argument, only to ask whether
// the data is there; the tests that need real data skip on false.
bool DebianDataInstalled() {
    return Dictionary(DictionaryPaths::Debian({}), {}).DataPresent();
}

} // namespace

// "--" ends option parsing, so the later "--tsv" becomes a word; "give up" stays one word with its
// space; an unknown option lands in badOption and "-h" sets help.
TEST(DictCliArguments, OptionsWordsAndUnknownOptions) {
    DictCliOptions o = ParseDictCliArguments({"--tsv", "went", "give up", "--", "--tsv"});
    EXPECT_TRUE(o.tsv);
    EXPECT_EQ(o.words, (std::vector<std::string>{"went", "give up", "--tsv"}));
    EXPECT_EQ(ParseDictCliArguments({"--bogus", "x"}).badOption, "--bogus");
    EXPECT_TRUE(ParseDictCliArguments({"-h"}).help);
}

// Two words given as arguments, one English and one Czech; each entry line shows the headword, the
// direction and the form found (went → go, psa → pes).
TEST(DictCli, PrintsEntriesOfBothDirectionsAndTableLines) {
    TemporaryDir dir;
    Dictionary dictionary(WriteTestDictionary(dir.path()), FakeVerbs());
    CliRun run = RunCli(dictionary, {"went", "psa"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(
        run.out.find("go  [anglicky → česky]  (tvar slova went → go)\n  sloveso: jít; jet; odjet"),
        std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("pes /ˈpes/  [česky → anglicky]  (tvar slova psa → pes"),
              std::string::npos)
        << run.out;

    // Input "went\n\n  mice \r\nnonsenseword\n": the TSV query column shows "mice" without its
    // spaces or CR, and the word not found yields no row at all but makes the status 1.
    run = RunCli(dictionary, {"--tsv"}, "went\n\n  mice \r\nnonsenseword\n");
    EXPECT_EQ(run.status, 1); // one word was not found
    // The header row comes first, then one tab-separated row of five columns per answer, in input
    // order for "went".
    EXPECT_TRUE(run.out.starts_with("query\tlemma\tdirection\theadword\ttranslation\n"
                                    "went\tgo\teng-ces\tgo\tjít\n"))
        << run.out;
    EXPECT_NE(run.out.find("mice\tmouse\teng-ces\tmouse\tmyš\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("nonsenseword"), std::string::npos);
}

// Only the Czech-English text file is missing, yet even the English query "go" fails with status
// 1, and the message names the FreeDict package and the Hunspell package.
TEST(DictCli, MissingDataNamesThePackages) {
    TemporaryDir dir;
    DictionaryPaths paths = WriteTestDictionary(dir.path());
    paths.czechEnglishText = dir.path() + "/missing.dict.dz";
    Dictionary dictionary(paths, FakeVerbs());
    const CliRun run = RunCli(dictionary, {"go"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("dict-freedict-ces-eng"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("hunspell-cs"), std::string::npos) << run.err;
}

// Input lines by number: 1 "pes", 2 a NUL byte, 3 a 0xff byte, 4 a lone 0xc5 lead byte with no
// continuation, 5 300 'a's, 6 exactly 255 'b's, 7 "dog".
TEST(DictCli, LinesThatCannotBeWordsAreNamedAndNotLookedUp) {
    TemporaryDir dir;
    Dictionary dictionary(WriteTestDictionary(dir.path()), FakeVerbs());
    // The explicit length 10 keeps the NUL byte; built from the literal alone, the string would
    // end at "xx".
    const std::string input = std::string("pes\nxx\0yy\n", 10) + "pe\xff\n" + "\xc5\n" +
                              std::string(300, 'a') + "\n" + std::string(255, 'b') + "\ndog\n";
    CliRun run = RunCli(dictionary, {}, input);
    EXPECT_EQ(run.status, 1);
    for (const char* message : {"brevanta-dict: řádek 2: obsahuje nulový bajt",
                                "brevanta-dict: řádek 3: není platné UTF-8",
                                "brevanta-dict: řádek 4: není platné UTF-8",
                                "brevanta-dict: řádek 5: je delší než 255 znaků"})
        EXPECT_NE(run.err.find(message), std::string::npos) << message << "\n" << run.err;
    // The refused lines are not answered as other words; the rest are.
    EXPECT_EQ(run.err.find("řádek 6"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("pes"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("dog  [anglicky → česky]"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("xx"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("aaa"), std::string::npos) << run.out;
    // A line of exactly 255 characters is not refused: it reaches the look-up and is answered as
    // not in the dictionary, so the limit is inclusive.
    EXPECT_NE(run.out.find(std::string(255, 'b') + ": ve slovníku není"), std::string::npos);

    // Arguments are checked like input lines and counted from 1, so "pe\xff" is argument 2; no
    // word gets a "not in the dictionary" answer on output.
    run = RunCli(dictionary, {"pes", "pe\xff"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("argument 2: není platné UTF-8"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("ve slovníku není"), std::string::npos) << run.out;
}

// /dev/full makes every write fail with ENOSPC, whether words come from arguments or from input;
// the third case opens the temporary folder itself as input, so reading it fails.
TEST(DictCli, AnInputThatCannotBeReadOrAnOutputThatCannotBeWrittenFails) {
    TemporaryDir dir;
    Dictionary dictionary(WriteTestDictionary(dir.path()), FakeVerbs());
    struct Case {
        const char* what;
        const char* input;
        const char* output;
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {"a full disk", "/dev/null", "/dev/full", {"pes"}, "výstup nelze zapsat"},
        {"a full disk, words from input", "", "/dev/full", {}, "výstup nelze zapsat"},
        {"input that is a folder", ".", "/dev/null", {}, "standardní vstup nelze číst"},
    };
    for (const Case& c : cases) {
        // An empty input in the table means a word file written into the temporary folder.
        const std::string inputPath = *c.input ? std::string(c.input) : dir.path() + "/words";
        if (!*c.input)
            WriteFile(inputPath, "pes\ndog\n");
        // "." in the table stands for the temporary folder's path, not the working directory.
        const int in = ::open(inputPath == "." ? dir.path().c_str() : inputPath.c_str(), O_RDONLY);
        const int out = ::open(c.output, O_WRONLY);
        std::FILE* err = std::tmpfile();
        ASSERT_GE(in, 0);
        ASSERT_GE(out, 0);
        const int status = RunDictCli(dictionary, ParseDictCliArguments(c.arguments), in, out, err);
        ::close(in);
        ::close(out);
        std::rewind(err);
        // Zeroed, and at most size-1 bytes are read, so the buffer stays NUL-terminated for
        // std::string(buffer).
        char buffer[4096] = {};
        std::fread(buffer, 1, sizeof buffer - 1, err);
        std::fclose(err);
        EXPECT_EQ(status, 1) << c.what;
        EXPECT_NE(std::string(buffer).find(c.message), std::string::npos) << c.what << ": " << buffer;
    }
}

// The CLI runs on its own thread between two pipes. The test keeps the input's write end open
// until both answers have been read, so a CLI that waited for end of input or for a full buffer
// would leave poll to time out after 20 s and the find would fail.
TEST(DictCli, EachLineIsAnsweredBeforeTheNextIsAwaited) {
    // Another program sends a word and waits for its answer before it sends
    // the next: the input stays open all the while.
    TemporaryDir dir;
    Dictionary dictionary(WriteTestDictionary(dir.path()), FakeVerbs());
    int input[2];
    int output[2];
    ASSERT_EQ(::pipe(input), 0);
    ASSERT_EQ(::pipe(output), 0);
    std::FILE* err = std::tmpfile();
    int status = -1;
    std::thread cli([&] {
        // Closing the write end after the run lets a reader of output[0] see end of file.
        status = RunDictCli(dictionary, ParseDictCliArguments({"--tsv"}), input[0], output[1], err);
        ::close(output[1]);
    });
    // Writes one line, then reads until the output holds the word followed by a tab (the query
    // column of its row), until poll times out, or until read returns end of file or an error.
    const auto answer = [&](const std::string& word) {
        EXPECT_EQ(::write(input[1], (word + "\n").data(), word.size() + 1),
                  static_cast<ssize_t>(word.size() + 1));
        std::string got;
        pollfd ready{output[0], POLLIN, 0};
        // poll returns 1 when there is data to read; a timeout returns 0 and ends the loop with
        // what has arrived so far.
        while (got.find(word + "\t") == std::string::npos && ::poll(&ready, 1, 20000) == 1) {
            char buffer[4096];
            const ssize_t n = ::read(output[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            got.append(buffer, static_cast<std::size_t>(n));
        }
        return got;
    };
    EXPECT_NE(answer("pes").find("pes\tpes\tces-eng\tpes\tdog\n"), std::string::npos);
    EXPECT_NE(answer("dog").find("dog\tdog\teng-ces\tdog\tpes\n"), std::string::npos);
    ::close(input[1]);
    cli.join();
    ::close(input[0]);
    ::close(output[0]);
    std::fclose(err);
    // status is written on the CLI thread; join orders that write before this read.
    EXPECT_EQ(status, 0);
}

// ">&-" closes stdout before exec; --help and --version must also report a failed write to
// /dev/full. The error output is compared whole, so nothing else may be printed, including
// strerror's text for ENOSPC.
TEST(DictCliProgram, AClosedOrFullOutputFailsWithAMessage) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"exec \"$0\" pes >&-", "brevanta-dict: standardní výstup není otevřený\n"},
        {"exec \"$0\" --help > /dev/full", "brevanta-dict: výstup nelze zapsat: No space left on device\n"},
        {"exec \"$0\" --version > /dev/full", "brevanta-dict: výstup nelze zapsat: No space left on device\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Program(c.script);
        EXPECT_TRUE(run.exited) << c.script;
        EXPECT_EQ(run.status, 1) << c.script;
        EXPECT_EQ(run.err, c.message) << c.script;
    }
}

// The child gets its own cache folder and a 64 KiB file-size limit, soft and hard. Writing past
// RLIMIT_FSIZE normally raises SIGXFSZ, so the run must still end by exit, with status 0 and the
// translation printed.
TEST(DictCliProgram, AFileSizeLimitFailsTheCacheNotTheProgram) {
    if (!DebianDataInstalled())
        GTEST_SKIP() << "Debian's FreeDict data missing";
    // The Czech word needs the reverse index, whose cache (some MB) is over
    // the limit: writing it fails, the answer still comes.
    TemporaryDir cache;
    const ProgramRun run = Program("exec \"$0\" žena", [&] {
        ::setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
        const rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    ASSERT_TRUE(run.exited) << "ended by signal " << run.status;
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("woman"), std::string::npos) << run.out;
    // Any file left in the cache tree, such as a partly written cache, fails the check; only
    // folders may remain.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(cache.path()))
        EXPECT_TRUE(entry.is_directory()) << entry.path() << " left behind";
}

// "yes" never ends; head stops after three lines, and timeout bounds the run at 60 s. The
// program's exit status is not checked, only that three lines came out.
TEST(DictCliProgram, AnEndlessInputIsAnsweredAsItComes) {
    if (!DebianDataInstalled())
        GTEST_SKIP() << "Debian's FreeDict data missing";
    TemporaryDir cache;
    const ProgramRun run = Program("yes go | timeout 60 \"$0\" --tsv | head -n 3", [&] {
        ::setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
    });
    // The first line is the TSV header; with exactly three newlines, that leaves two answer rows.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "query\tlemma\tdirection\theadword\ttranslation");
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3) << run.out;
    EXPECT_NE(run.out.find("go\tgo\teng-ces\tgo\t"), std::string::npos) << run.out;
}
