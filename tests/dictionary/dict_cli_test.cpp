// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// brevanta-dict's arguments, readable output, table lines and exit status.
#include "DictCli.h"
#include "FakeVerbs.h"
#include "TestDictionary.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace dict;
using namespace dict_test;

namespace {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

CliRun RunCli(Dictionary& dictionary, const std::vector<std::string>& arguments, const std::string& input = {}) {
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::fputs(input.c_str(), in);
    std::rewind(in);
    const int status = RunDictCli(dictionary, ParseDictCliArguments(arguments), in, out, err);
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
    std::fclose(in);
    return {status, text(out), text(err)};
}

} // namespace

TEST(DictCliArguments, OptionsWordsAndUnknownOptions) {
    DictCliOptions o = ParseDictCliArguments({"--tsv", "went", "give up", "--", "--tsv"});
    EXPECT_TRUE(o.tsv);
    EXPECT_EQ(o.words, (std::vector<std::string>{"went", "give up", "--tsv"}));
    EXPECT_EQ(ParseDictCliArguments({"--bogus", "x"}).badOption, "--bogus");
    EXPECT_TRUE(ParseDictCliArguments({"-h"}).help);
}

TEST(DictCli, PrintsEntriesOfBothDirectionsAndTableLines) {
    TemporaryDir dir;
    Dictionary dictionary(WriteTestDictionary(dir.path()), FakeVerbs());
    CliRun run = RunCli(dictionary, {"went", "psa"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("go  [anglicky → česky]  (went → go)\n  sloveso: jít; jet; odjet"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("pes /ˈpes/  [česky → anglicky]  (psa → pes"), std::string::npos) << run.out;

    run = RunCli(dictionary, {"--tsv"}, "went\n\n  mice \r\nnonsenseword\n");
    EXPECT_EQ(run.status, 1); // one word was not found
    EXPECT_TRUE(run.out.starts_with("query\tlemma\tdirection\theadword\ttranslation\n"
                                    "went\tgo\teng-ces\tgo\tjít\n"))
        << run.out;
    EXPECT_NE(run.out.find("mice\tmouse\teng-ces\tmouse\tmyš\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("nonsenseword"), std::string::npos);
}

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
