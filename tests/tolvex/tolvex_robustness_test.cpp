// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Whatever is typed, the library answers with a plain result: no crash, no
// read or write out of bounds (run under the sanitizers and the fuzzer too).
#include "tolvex_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace tolvex_test;

namespace {

// Every operation once, every text read to its end; returns the class.
int AskEverything(const char* verb) {
    // The same out pointers are reused by every call, and each call overwrites them.
    const char *a = nullptr, *b = nullptr, *c = nullptr;
    std::size_t total = 0;
    // read walks each returned text to its terminating zero, so an over-read shows up under the
    // sanitizers. A null text fails the expectation instead of crashing.
    const auto read = [&total](const char* s) {
        EXPECT_NE(s, nullptr);
        if (s)
            total += std::strlen(s);
    };
    const int verbClass = ClassifyVerb(verb, &a, &b);
    read(a);
    read(b);
    GetIrregularPast(verb, &a, &b);
    read(a);
    read(b);
    GetIrregularPastParticiple(verb, &a, &b);
    read(a);
    read(b);
    GetIrregularPresentParticiple(verb, &a);
    read(a);
    GetRegularPast(verb, &a);
    read(a);
    GetRegularPastParticiple(verb, &a);
    read(a);
    GetRegularPresentParticiple(verb, &a);
    read(a);
    GetPresentForms(verb, &a, &b);
    read(a);
    read(b);
    // These are the nineteen tense codes also iterated in the rules and thread tests. Both the
    // irregular and the regular variant are asked for each code.
    for (int code : {110, 111, 112, 113, 120, 121, 122, 130, 131, 132, 133, 140, 141, 142, 150, 151,
                     152, 160, 161}) {
        GetIrregularTense(verb, code, &a, &b, &c);
        read(a);
        read(b);
        read(c);
        GetRegularTense(verb, code, &a, &b, &c);
        read(a);
        read(b);
        read(c);
    }
    return verbClass;
}

TEST(Robustness, EmptyAndBlankTextGiveEmptyForms) {
    // Empty text, blanks, a tab and a lone high byte must all classify as 0 and give empty forms.
    for (const char* verb : {"", " ", "   \t  ", "\xa0"}) {
        EXPECT_EQ(AskEverything(verb), 0);
        EXPECT_EQ(Past(verb), "") << '"' << verb << '"';
        // All three parts of the tense are empty, and Tense joins them with '|'.
        EXPECT_EQ(Tense(verb, 111), "||") << '"' << verb << '"';
    }
    // "to" alone is a word, not the sign of an infinitive.
    EXPECT_EQ(Present("to "), "to|tos");
    // A null verb is accepted and treated like empty text.
    EXPECT_EQ(AskEverything(nullptr), 0);
    EXPECT_EQ(Past(nullptr), "");
}

TEST(Robustness, DigitsPunctuationCzechAndControlCharacters) {
    const std::string texts[] = {"123",
                                 "!!!",
                                 "?/*-+",
                                 Cp1250("učit"),
                                 Cp1250("Žluťoučký kůň"),
                                 "\x01\x02\x1f\x7f",
                                 "go\x01",
                                 "\xff\xfe\x80\x81",
                                 "to to to to",
                                 "un",
                                 "misunderunder",
                                 "y",
                                 "e",
                                 "'s"};
    for (const std::string& t : texts) {
        const int verbClass = AskEverything(t.c_str());
        // Whatever the input, the class stays within 0 to 2.
        EXPECT_GE(verbClass, 0);
        EXPECT_LE(verbClass, 2);
    }
    // Digits are treated as a regular verb, so "ed" is appended.
    EXPECT_EQ(Past("123"), "123ed");
}

TEST(Robustness, TextOfAnyLength) {
    // The lengths sit around 255 and 256 and go well beyond. A word of n 'a's always takes the
    // regular "ed".
    for (std::size_t n : {255u, 256u, 4096u, 200000u}) {
        const std::string longWord(n, 'a');
        AskEverything(longWord.c_str());
        EXPECT_EQ(Past(longWord.c_str()), longWord + "ed");
        std::string phrase = "give";
        // The phrase grows by three characters at a time until it reaches n. For n = 255 that is 4
        // + 3·84 = 256 characters.
        while (phrase.size() < n)
            phrase += " up";
        // Only the first eight characters are checked: the particle stays after the irregular
        // past.
        EXPECT_EQ(Past(phrase.c_str()).substr(0, 8), "gave up ");
    }
}

TEST(Robustness, EveryByteValueAlone) {
    // Each byte from 1 to 255 brackets an 'o', so 0x41 gives "AoA". Zero is left out because it
    // would end the text.
    for (int b = 1; b < 256; ++b) {
        const char verb[] = {static_cast<char>(b), 'o', static_cast<char>(b), '\0'};
        AskEverything(verb);
    }
}

// A result handed back as the next request, as the program does with a stem.
TEST(Robustness, OwnResultAsTheNextVerb) {
    const char *prefix = nullptr, *stem = nullptr, *a = nullptr, *b = nullptr;
    ASSERT_EQ(ClassifyVerb("withdraw", &prefix, &stem), 2);
    // The stem pointer returned by ClassifyVerb is passed straight back in as the verb.
    GetIrregularPast(stem, &a, &b);
    EXPECT_EQ(Str(a), "drew");
    // a is both the input and the out pointer here. "drew" is not listed, so it takes the regular
    // "ed".
    GetIrregularPast(a, &a, &b);
    EXPECT_EQ(Str(a), "drewed");
}

TEST(Robustness, NullOutPointersAreSkipped) {
    // With null out pointers the class is still returned.
    EXPECT_EQ(ClassifyVerb("understand", nullptr, nullptr), 2);
    GetIrregularPast("go", nullptr, nullptr);
    GetIrregularTense("go", 111, nullptr, nullptr, nullptr);
    GetPresentForms("go", nullptr, nullptr);
    GetRegularPast("go", nullptr);
}

} // namespace
