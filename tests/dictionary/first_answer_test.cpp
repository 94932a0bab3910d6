// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The dictionary's first answer over a small dictionary of its own: the
// core lexicon's meanings first and the data's other senses after them, the
// word as typed leading with its own spelling, the Czech forms without
// Hunspell. (Over Debian's data: real_data_test.cpp.)
#include "CoreLexicon.h"
#include "Dictionary.h"
#include "EntryText.h"
#include "FakeVerbs.h"
#include "TestDictionary.h"
#include "Utf8Text.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace dict;
using namespace dict_test;

namespace {

const ReviewedData& SmallData() {
    static const ReviewedData data = ReviewedData::Parse({
        "well\tadv\tdobře\nwell\tnoun\tstudna\nhello\tinterj\tahoj\ngo\tverb\tjít; chodit\n",
        "vidět\tverb\tsee\npes\tnoun\tdog\n",
        "go\nwell\n",
        "",
        "jsem\tbýt\n",
        "",
    });
    return data;
}

// The test dictionary with an English side of its own: spellings that the
// index folds together.
DictionaryPaths SpellingDictionary(const std::string& dir) {
    DictionaryPaths paths = WriteTestDictionary(dir);
    const TestFiles en = WriteDictd(dir, "spelling-eng-ces",
                                    {{"well", "well <adv>\ndobře\n"},
                                     {"well", "we'll\nbudeme\n"},
                                     {"well", "well <n>\nstudna\n"},
                                     {"well", "well <n>\npramen\n"},
                                     {"its", "it's\nto je\n"},
                                     {"its", "its <pron>\njeho\n"},
                                     {"eat", "eat!\njez!\n"},
                                     {"eat", "eat <v>\njíst\n"},
                                     {"be", "Be\nBeryllium\n"},
                                     {"be", "be <v>\nbýt\n"},
                                     {"weird", "we'ird\npodivný\n"},
                                     {"hello", "hello\nnazdar\n"},
                                     {"go", "go <v>\njít\n"},
                                     {"go", "go <v>\nodjet\n"}},
                                    64);
    paths.englishCzechIndex = en.index;
    paths.englishCzechText = en.text;
    paths.reviewed = &SmallData();
    return paths;
}

std::vector<std::string> Headwords(const LookupOutcome& outcome) {
    std::vector<std::string> headwords;
    for (const Found& f : outcome.found)
        headwords.push_back(f.entry.headword);
    return headwords;
}

} // namespace

TEST(FirstAnswer, TheHeadwordIsSpeltAsTypedOtherSpellingsFollowOrStayOut) {
    TemporaryDir dir;
    Dictionary dictionary(SpellingDictionary(dir.path()), FakeVerbs());
    struct Case {
        const char* query;
        std::vector<std::string> headwords;
        const char* firstSense;
    } cases[] = {
        {"well", {"well"}, "dobře"},      // not "we'll"
        {"its", {"its"}, "jeho"},         // not "it's"
        {"eat", {"eat"}, "jíst"},         // not "eat!"
        {"be", {"be", "Be"}, "být"},      // Beryllium apart, after
        {"we'll", {"we'll"}, "budeme"},   // typed so, found so
        {"weird", {"we'ird"}, "podivný"}, // no spelling matches: the data's
    };
    for (const Case& c : cases) {
        const LookupOutcome outcome = dictionary.Lookup(c.query);
        EXPECT_EQ(Headwords(outcome), c.headwords) << c.query;
        ASSERT_FALSE(outcome.found.empty()) << c.query;
        EXPECT_EQ(outcome.found[0].entry.groups.at(0).senses.at(0).text, c.firstSense) << c.query;
    }
}

TEST(FirstAnswer, CoreMeaningsLeadAndTheDataFollowsUnderMoreMeanings) {
    TemporaryDir dir;
    Dictionary dictionary(SpellingDictionary(dir.path()), FakeVerbs());
    const LookupOutcome well = dictionary.Lookup("well");
    ASSERT_EQ(well.found.size(), 1u);
    const Entry& entry = well.found[0].entry;
    ASSERT_EQ(entry.groups.size(), 2u);
    EXPECT_EQ(entry.groups[0].partOfSpeech, PartOfSpeech::Adverb);
    EXPECT_EQ(entry.groups[1].partOfSpeech, PartOfSpeech::Noun);
    ASSERT_EQ(entry.more.size(), 1u);
    EXPECT_EQ(entry.more[0].senses, (std::vector<Sense>{{"pramen", {}, {}}}));
    EXPECT_EQ(ReadableEntry(well.found[0]), "well  [anglicky → česky]\n"
                                            "  příslovce: dobře\n"
                                            "  podstatné jméno: studna\n"
                                            "  další významy:\n"
                                            "    podstatné jméno: pramen\n");
    EXPECT_EQ(TsvLines(well.found[0]), "well\twell\teng-ces\twell\tdobře\n"
                                       "well\twell\teng-ces\twell\tstudna\n"
                                       "well\twell\teng-ces\twell\tpramen\n");

    // Senses of no class stand under "další významy" without a name.
    const LookupOutcome hello = dictionary.Lookup("hello");
    ASSERT_EQ(hello.found.size(), 1u);
    EXPECT_EQ(ReadableEntry(hello.found[0]), "hello  [anglicky → česky]\n  citoslovce: ahoj\n"
                                             "  další významy:\n    nazdar\n");
    // A core word the data lacks still has its entry.
    const LookupOutcome seen = dictionary.Lookup("viděla");
    ASSERT_FALSE(seen.found.empty());
    EXPECT_EQ(ReadableEntry(seen.found[0]),
              "vidět  [česky → anglicky]  (tvar slova viděla → vidět)\n  sloveso: see\n");
}

TEST(FirstAnswer, CommonCzechWordsAreAnsweredWithoutHunspell) {
    if (!DebianHunspellInstalled(false, true))
        GTEST_SKIP() << "Debian's hunspell-cs missing";
    TemporaryDir dir;
    Dictionary dictionary(SpellingDictionary(dir.path()), FakeVerbs());
    for (const char* word : {"pes", "viděla", "jsem"}) {
        EXPECT_FALSE(dictionary.Lookup(word).found.empty()) << word;
        EXPECT_FALSE(dictionary.HunspellLoaded(Language::Czech)) << word;
    }
    // A word the reviewed data does not know still goes to Hunspell.
    const LookupOutcome women = dictionary.Lookup("ženami");
    EXPECT_TRUE(dictionary.HunspellLoaded(Language::Czech));
    ASSERT_FALSE(women.found.empty());
    EXPECT_EQ(women.found[0].lemma, "žena");
}
