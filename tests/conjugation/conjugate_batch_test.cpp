// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The command-line conjugator's batches: whatever the number of threads and
// however the input is cut into batches, the text, the messages and the
// counts are those of one thread going through the input in order.
#include "ConjugateBatch.h"
#include "TolvexLibrary.h"

#include <gtest/gtest.h>

#include <string>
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
    std::string errors;
    BatchCounts counts;
};

// A source whose input arrives in pieces, as from a pipe: every pause-th
// line is the last one at hand until it has been read.
class PausingSource : public InputSource {
public:
    PausingSource(const std::vector<BatchInput>& inputs, std::size_t pause)
        : inputs_(inputs), pause_(pause) {}
    bool next(BatchInput& in) override {
        if (at_ == inputs_.size())
            return false;
        in = inputs_[at_++];
        return true;
    }
    bool atHand() const override { return at_ == inputs_.size() || at_ % pause_ != 0; }

private:
    const std::vector<BatchInput>& inputs_;
    std::size_t pause_;
    std::size_t at_ = 0;
};

Outcome Conjugated(const std::vector<BatchInput>& inputs, bool tsv, unsigned threads,
                   std::size_t pause = 0) {
    BatchConjugator conjugator(tsv, threads);
    Outcome o;
    ListSource list(inputs);
    PausingSource pausing(inputs, pause);
    InputSource& source = pause ? static_cast<InputSource&>(pausing) : list;
    o.counts = conjugator.run(
        source,
        [&o](std::string_view text) {
            o.out += text;
            return true;
        },
        [&o](std::string_view text) {
            o.errors += text;
            return true;
        });
    return o;
}

TEST_F(Batches, ThreadsAndPausesGiveTheOutputOfOneThreadInOrder) {
    const std::vector<BatchInput> inputs = MixedInput(3000);
    for (const bool tsv : {true, false}) {
        const Outcome one = Conjugated(inputs, tsv, 1);
        ASSERT_EQ(one.counts.inputs, 3000u);
        // go! 8 times, the NUL line 5 times; the cut lines are conjugated.
        EXPECT_EQ(one.counts.refused, 13u);
        EXPECT_NE(one.errors.find("brevanta-conjugate: řádek 6: „go!“"), std::string::npos)
            << one.errors;
        EXPECT_NE(one.errors.find("řádek 8: sloveso delší než 255 znaků"), std::string::npos)
            << one.errors;
        for (const unsigned threads : {2u, 4u}) {
            for (const std::size_t pause : {std::size_t{0}, std::size_t{1}, std::size_t{100}}) {
                SCOPED_TRACE(testing::Message() << "tsv " << tsv << ", " << threads
                                                << " threads, a pause every " << pause);
                const Outcome many = Conjugated(inputs, tsv, threads, pause);
                EXPECT_TRUE(many.out == one.out); // megabytes: not printed
                EXPECT_EQ(many.errors, one.errors);
                EXPECT_EQ(many.counts.inputs, one.counts.inputs);
                EXPECT_EQ(many.counts.refused, one.counts.refused);
            }
        }
    }
}

// Readable blocks are parted by one empty line, also where a whole chunk
// gave no block at all; blank lines are neither conjugated nor counted.
TEST_F(Batches, ReadableBlocksArePartedByOneEmptyLine) {
    std::vector<BatchInput> inputs;
    for (std::size_t i = 0; i < 1200; ++i)
        inputs.push_back(Line(i + 1, i < 600 ? "1" : "go"));
    inputs.push_back(Line(1201, "take"));
    inputs.push_back(Line(1202, ""));
    inputs.back().blank = true;
    for (const unsigned threads : {1u, 2u}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        const Outcome o = Conjugated(inputs, false, threads);
        EXPECT_EQ(o.out.rfind("Sloveso: go\n", 0), 0u) << o.out.substr(0, 40);
        EXPECT_EQ(o.out.find("\n\n\n"), std::string::npos);
        EXPECT_NE(o.out.find("\n\nSloveso: take\n"), std::string::npos);
        EXPECT_EQ(o.counts.inputs, 1201u);
        EXPECT_EQ(o.counts.refused, 600u);
        EXPECT_EQ(o.out.back(), '\n');
    }
}

// A failed output stops the reading: the rest of the input is left alone.
TEST_F(Batches, AFailedOutputStopsTheRun) {
    const std::vector<BatchInput> inputs = MixedInput(3000);
    for (const unsigned threads : {1u, 2u}) {
        BatchConjugator conjugator(true, threads);
        std::size_t writes = 0;
        ListSource source(inputs);
        const BatchCounts counts = conjugator.run(
            source, [&writes](std::string_view) { return ++writes < 3; },
            [](std::string_view) { return true; });
        EXPECT_EQ(writes, 3u);
        EXPECT_LT(counts.inputs, 3000u);
    }
}

// One verb, or a few, is conjugated on the calling thread alone.
TEST_F(Batches, AShortInputStartsNoThread) {
    const std::vector<BatchInput> inputs = {Line(1, "go"), Line(2, "take")};
    BatchConjugator conjugator(true, 4);
    ListSource source(inputs);
    conjugator.run(source, [](std::string_view) { return true; },
                   [](std::string_view) { return true; });
    EXPECT_EQ(conjugator.startedHelpers(), 0u);
}

TEST(CliThreadsCount, IsBetweenOneAndFour) {
    const unsigned n = CliThreads();
    EXPECT_GE(n, 1u);
    EXPECT_LE(n, 4u);
    EXPECT_EQ(BatchConjugator(true, 0).threads(), 1u);
    EXPECT_EQ(BatchConjugator(true, 64).threads(), 4u);
}

} // namespace
