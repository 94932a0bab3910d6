// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// A few checks against Debian's own FreeDict and Hunspell data; skipped when
// it is not installed.
#include "Dictionary.h"
#include "FakeVerbs.h"
#include "TestDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace dict;
using namespace dict_test;

namespace {

class RealData : public ::testing::Test {
protected:
    void SetUp() override {
        dictionary.emplace(DictionaryPaths::Debian(dir.path()), FakeVerbs());
        if (!dictionary->DataPresent() || !DebianHunspellInstalled(false, true))
            GTEST_SKIP() << "Debian's dict-freedict-eng-ces, dict-freedict-ces-eng or hunspell-cs missing";
    }
    TemporaryDir dir;
    std::optional<Dictionary> dictionary;
};

std::vector<std::string> FirstGroup(const Found& found) {
    std::vector<std::string> texts;
    for (const Sense& s : found.entry.groups.at(0).senses)
        texts.push_back(s.text);
    return texts;
}

} // namespace

TEST_F(RealData, GoLeadsWithJit) {
    const LookupOutcome outcome = dictionary->Lookup("go");
    ASSERT_TRUE(outcome.errors.empty()) << outcome.errors[0];
    ASSERT_FALSE(outcome.found.empty());
    EXPECT_EQ(outcome.found[0].entry.groups[0].partOfSpeech, PartOfSpeech::Verb);
    EXPECT_EQ(FirstGroup(outcome.found[0]).front(), "jít");
}

TEST_F(RealData, FormsOfBothLanguagesFindTheirEntries) {
    struct Case {
        const char* query;
        const char* lemma;
    } cases[] = {{"went", "go"},   {"children", "child"}, {"mice", "mouse"},  {"psa", "pes"},
                 {"ženami", "žena"}, {"koupil", "koupit"}, {"studies", "study"}};
    for (const Case& c : cases) {
        // "studies" is a headword too: its own entry leads, study follows.
        const LookupOutcome outcome = dictionary->Lookup(c.query);
        EXPECT_TRUE(std::any_of(outcome.found.begin(), outcome.found.end(),
                                [&](const Found& f) { return f.lemma == c.lemma; }))
            << c.query;
    }
}

TEST_F(RealData, EveryListedFormLeadsToAHeadword) {
    for (const ListedForm& form : IrregularForms()) {
        const LookupOutcome outcome = dictionary->Lookup(form.form);
        const bool found = std::any_of(outcome.found.begin(), outcome.found.end(),
                                       [&](const Found& f) { return f.lemma == form.lemma; });
        EXPECT_TRUE(found) << form.form << " -> " << form.lemma;
    }
}
