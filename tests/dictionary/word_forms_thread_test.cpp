// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Hunspell loading on another thread while words are looked up: the answers
// are those of a dictionary that loaded Hunspell first, and in the background
// mode a look-up never waits for the loading. The Czech dictionary is held
// half-loaded (HeldHunspell) for as long as the look-ups run, so that they
// overlap the loading for certain (run under ThreadSanitizer as well).
#include "Dictionary.h"
#include "EntryText.h"
#include "FakeVerbs.h"
#include "HeldHunspell.h"
#include "TestDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <thread>

using namespace dict;
using namespace dict_test;

namespace {

constexpr const char* kCzechHunspell = "/usr/share/hunspell/cs_CZ";

// Words whose entries come from the verb seam, the list, the stem cache,
// Hunspell's English dictionary ("Studies": not in the cache) and (the Czech
// ones) Hunspell's Czech dictionary.
const char* const kEnglishWords[] = {"went", "children", "studies",     "Studies",
                                     "go",   "music",    "selfemployed"};
const char* const kCzechForms[] = {"koupil", "ženami", "studenty"};

class WordFormsThread : public ::testing::Test {
protected:
    void SetUp() override {
        if (!DebianHunspellInstalled(true, true))
            GTEST_SKIP() << "Debian's hunspell-en-us or hunspell-cs missing";
        paths = WriteTestDictionary(dir.path());
        held.emplace(dir.path(), kCzechHunspell);
        Dictionary reference(paths, FakeVerbs());
        reference.PrepareWordForms();
        for (const char* word : kEnglishWords)
            expected[word] = reference.Lookup(word);
        for (const char* word : kCzechForms)
            expected[word] = reference.Lookup(word);
        paths.czechHunspell = held->basePath();
    }
    static bool HasHunspellForm(const LookupOutcome& outcome) {
        return std::any_of(outcome.found.begin(), outcome.found.end(),
                           [](const Found& f) { return f.source == FormSource::Hunspell; });
    }

    TemporaryDir dir;
    DictionaryPaths paths;
    std::optional<HeldHunspell> held;
    std::map<std::string, LookupOutcome> expected;
};

} // namespace

TEST_F(WordFormsThread, LookupsWhilePreparationRunsOnAnotherThreadGiveTheSameEntries) {
    Dictionary dictionary(paths, FakeVerbs());
    std::thread preparation([&] { dictionary.PrepareWordForms(); });
    // The English look-ups run while the Czech dictionary is loading (it
    // cannot finish before Release()).
    for (int round = 0; round < 20; ++round)
        for (const char* word : kEnglishWords)
            EXPECT_EQ(dictionary.Lookup(word).found, expected[word].found) << word;
    EXPECT_FALSE(dictionary.WordFormsReady());
    held->Release();
    // These wait for the Czech dictionary.
    for (const char* word : kCzechForms)
        EXPECT_EQ(dictionary.Lookup(word).found, expected[word].found) << word;
    preparation.join();
    EXPECT_TRUE(dictionary.WordFormsReady());
}

TEST_F(WordFormsThread, InTheBackgroundLookupsAnswerAtOnceAndCompleteWhenReady) {
    Dictionary dictionary(paths, FakeVerbs());
    std::promise<void> ready;
    dictionary.PrepareWordFormsInBackground([&] { ready.set_value(); });
    dictionary.PrepareWordFormsInBackground([] { ADD_FAILURE() << "a second preparation"; });
    for (const char* word : kCzechForms) {
        const LookupOutcome early = dictionary.Lookup(word);
        EXPECT_TRUE(early.formsPending) << word;
        EXPECT_FALSE(HasHunspellForm(early)) << word;
        // Whatever else leads to an entry is there already.
        for (const Found& found : early.found)
            EXPECT_NE(std::find(expected[word].found.begin(), expected[word].found.end(), found),
                      expected[word].found.end())
                << word << ": " << ReadableEntry(found);
    }
    for (const char* word : kEnglishWords) {
        const LookupOutcome early = dictionary.Lookup(word);
        if (!early.formsPending) { // the English dictionary may be there already
            EXPECT_EQ(early.found, expected[word].found) << word;
        }
    }
    held->Release();
    ASSERT_EQ(ready.get_future().wait_for(std::chrono::minutes(2)), std::future_status::ready);
    EXPECT_TRUE(dictionary.WordFormsReady());
    for (const char* word : kCzechForms) {
        const LookupOutcome later = dictionary.Lookup(word);
        EXPECT_FALSE(later.formsPending) << word;
        EXPECT_TRUE(HasHunspellForm(later)) << word;
        EXPECT_EQ(later.found, expected[word].found) << word;
    }
}

TEST_F(WordFormsThread, ADictionaryDestroyedWhilePreparingWaitsForTheThread) {
    {
        Dictionary dictionary(paths, FakeVerbs());
        dictionary.PrepareWordFormsInBackground({});
        EXPECT_TRUE(dictionary.Lookup("ženami").formsPending);
        held->Release();
    }
    SUCCEED(); // no crash, no use after free (ASan)
}
