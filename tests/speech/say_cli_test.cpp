// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// brevanta-say's arguments and printed plan as a user runs it: unknown
// options, the end of options, and an output that cannot be written.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct SayRun {
    int status = -1; // -1: ended by a signal
    std::string out;
};

// The program under a shell that finds it as "$0"; standard error is left
// out of the output.
SayRun Say(const std::string& script) {
    const std::string command =
        "sh -c '" + script + "' " + BREVANTA_SAY + " 2>/dev/null";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    SayRun run;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace

TEST(SayProgram, UnknownOptionsWrongArgumentsAndOutputsThatFail) {
    struct Case {
        const char* script;
        int status;
        const char* out;
    } cases[] = {
        {"exec \"$0\" --plan hello", 0, "say\thello\n"},
        {"exec \"$0\" --plan -- --loud hello", 0, "say\t--loud hello\n"},
        {"exec \"$0\" --plan --verb read read read", 0, nullptr},
        {"exec \"$0\" --loud hello", 2, ""},
        {"exec \"$0\" --plan --loud hello", 2, ""},
        {"exec \"$0\" --plan hello --loud", 2, ""},
        {"exec \"$0\" --plan", 2, ""},
        {"exec \"$0\" --plan --verb read read", 2, ""},
        {"\"$0\" --plan hello > /dev/full; echo $?", 0, "1\n"},
        {"\"$0\" --plan hello >&-; echo $?", 0, "1\n"},
    };
    for (const Case& c : cases) {
        const SayRun run = Say(c.script);
        EXPECT_EQ(run.status, c.status) << c.script;
        if (c.out) {
            EXPECT_EQ(run.out, c.out) << c.script;
        }
    }
}
