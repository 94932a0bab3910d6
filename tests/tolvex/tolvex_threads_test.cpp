// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Threads calling the library at the same time each get the answers about
// their own verb: the analysed verb and the texts handed out are per thread.
#include "tolvex_test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using tolvex_test::Str;

// Every operation's answers about one verb, in one text.
std::string Everything(const char* verb) {
    std::string all;
    const char *a = nullptr, *b = nullptr, *c = nullptr;
    all += std::to_string(ClassifyVerb(verb, &a, &b)) + Str(a) + "|" + Str(b) + "|";
    all += tolvex_test::Past(verb) + "|" + tolvex_test::Participle(verb) + "|";
    all += tolvex_test::Ing(verb) + "|" + tolvex_test::Present(verb) + "|";
    GetRegularPast(verb, &a);
    all += Str(a) + "|";
    for (const int code : {110, 111, 112, 113, 120, 121, 122, 130, 131, 132, 133, 140, 141, 142,
                           150, 151, 152, 160, 161}) {
        all += tolvex_test::Tense(verb, code) + ";";
        GetRegularTense(verb, code, &a, &b, &c);
        all += Str(a) + Str(b) + Str(c) + ";";
    }
    int kind = 0;
    all += Str(FindBaseVerb(verb, &kind)) + std::to_string(kind);
    return all;
}

TEST(Threads, EachThreadGetsTheAnswersAboutItsOwnVerb) {
    std::vector<std::string> verbs;
    for (int row = 1; row <= GetIrregularCount(); ++row)
        verbs.emplace_back(GetIrregularCell(row, 0));
    for (const char* v : {"play", "STOP", "travel", "look after", "can", "ought to",
                          "deep-freeze", "went", "studies", "misunderstand", ""})
        verbs.emplace_back(v);
    std::vector<std::string> expected;
    for (const std::string& v : verbs)
        expected.push_back(Everything(v.c_str()));

    // Four threads through the list from different places, so that each
    // call of one thread falls between the calls of the others.
    constexpr int kThreads = 4;
    constexpr int kRounds = 10;
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round)
                for (std::size_t i = 0; i < verbs.size(); ++i) {
                    const std::size_t at = (i + t * verbs.size() / kThreads) % verbs.size();
                    if (Everything(verbs[at].c_str()) != expected[at])
                        ++wrong;
                }
        });
    }
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
}

} // namespace
