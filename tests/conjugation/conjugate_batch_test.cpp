// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The command-line conjugator's batches: whatever the number of threads and
// however the input is cut into batches, the text, the messages and the
// counts are those of one thread going through the input in order.
#include "ConjugateBatch.h"
#include "TolvexLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class Batches : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(BindTolvexLibrary(ExecutableFolder()).ok()); }
};

BatchInput Line(std::size_t number, std::string text, const char* refusal = nullptr) {
    BatchInput in;
    in.place = {kLinePlace, number};
    in.text = std::move(text);
    in.refusal = refusal;
    return in;
}

// A learner's long list: verbs, typed forms, and now and then a line that is
// refused or cut, spread over every thread's share.
std::vector<BatchInput> MixedInput(std::size_t count) {
    const char* const verbs[] = {"go", "travel", "look after", "can", "went", "deep-freeze",
                                 "STOP", "misunderstand", "study", "be"};
    std::vector<BatchInput> inputs;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t number = i + 1;
        if (i % 397 == 5)
            inputs.push_back(Line(number, "go!"));
        else if (i % 701 == 3)
            inputs.push_back(Line(number, {}, "obsahuje nulový bajt; řádek je vynechán"));
        else if (i % 997 == 7)
            inputs.push_back(Line(number, std::string(300, 'a')));
        else
            inputs.push_back(Line(number, verbs[i % std::size(verbs)]));
    }
    return inputs;
}

struct Outcome {
    std::string out;
    BatchReport report;
};

// The inputs in batches of the given size through one conjugator.
Outcome Conjugated(const std::vector<BatchInput>& inputs, bool tsv, unsigned threads,
                   std::size_t batchSize) {
    BatchConjugator conjugator(tsv, threads);
    Outcome o;
    for (std::size_t at = 0; at < inputs.size(); at += batchSize) {
        const std::vector<BatchInput> batch(
            inputs.begin() + at, inputs.begin() + std::min(inputs.size(), at + batchSize));
        conjugator.run(batch, o.out, o.report);
    }
    return o;
}

TEST_F(Batches, ThreadsAndBatchesGiveTheOutputOfOneThreadInOrder) {
    const std::vector<BatchInput> inputs = MixedInput(3000);
    for (const bool tsv : {true, false}) {
        const Outcome one = Conjugated(inputs, tsv, 1, inputs.size());
        ASSERT_EQ(one.report.inputs, 3000u);
        // go! 8 times, the NUL line 5 times; the cut lines are conjugated.
        EXPECT_EQ(one.report.refused, 13u);
        EXPECT_NE(one.report.errors.find("brevanta-conjugate: řádek 6: „go!“"), std::string::npos)
            << one.report.errors;
        EXPECT_NE(one.report.errors.find("řádek 8: sloveso delší než 255 znaků"),
                  std::string::npos)
            << one.report.errors;
        for (const unsigned threads : {2u, 4u}) {
            for (const std::size_t batchSize : {std::size_t{3000}, std::size_t{1100}}) {
                SCOPED_TRACE(testing::Message() << "tsv " << tsv << ", " << threads
                                                << " threads, batches of " << batchSize);
                const Outcome many = Conjugated(inputs, tsv, threads, batchSize);
                EXPECT_TRUE(many.out == one.out); // megabytes: not printed
                EXPECT_EQ(many.report.errors, one.report.errors);
                EXPECT_EQ(many.report.inputs, one.report.inputs);
                EXPECT_EQ(many.report.refused, one.report.refused);
            }
        }
    }
}

// Readable blocks are parted by one empty line, also where a thread's share
// or a whole batch gave no block at all.
TEST_F(Batches, ReadableBlocksArePartedByOneEmptyLine) {
    std::vector<BatchInput> inputs;
    for (std::size_t i = 0; i < 1200; ++i)
        inputs.push_back(Line(i + 1, i < 600 ? "1" : "go"));
    inputs.push_back(Line(1201, "take"));
    // In batches of 600 a whole batch gives nothing; in one batch of 1201
    // the first thread's share does.
    for (const auto& [threads, batchSize] : {std::pair{1u, 600}, {2u, 600}, {2u, 1201}}) {
        SCOPED_TRACE(testing::Message() << threads << " threads, batches of " << batchSize);
        const Outcome o = Conjugated(inputs, false, threads, batchSize);
        EXPECT_EQ(o.out.rfind("Sloveso: go\n", 0), 0u) << o.out.substr(0, 40);
        EXPECT_EQ(o.out.find("\n\n\n"), std::string::npos);
        EXPECT_NE(o.out.find("\n\nSloveso: take\n"), std::string::npos);
        EXPECT_EQ(o.report.refused, 600u);
        EXPECT_EQ(o.out.back(), '\n');
    }
}

TEST(CliThreadsCount, IsBetweenOneAndFour) {
    const unsigned n = CliThreads();
    EXPECT_GE(n, 1u);
    EXPECT_LE(n, 4u);
    EXPECT_EQ(BatchConjugator(true, 0).threads(), 1u);
    EXPECT_EQ(BatchConjugator(true, 64).threads(), 4u);
}

} // namespace
