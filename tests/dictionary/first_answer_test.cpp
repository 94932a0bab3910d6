// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The dictionary's first answer: the core lexicon's meanings first and the
// data's other senses after them, the word as typed leading with its own
// spelling, the language that leads, the Czech forms; over a small
// dictionary of its own, then over Debian's data (skipped when missing):
// the cases that went wrong and the evaluation list of first meanings.
#include "CoreLexicon.h"
#include "Dictionary.h"
#include "EntryText.h"
#include "FakeVerbs.h"
#include "TestDictionary.h"
#include "Utf8Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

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

    // A core word the data lacks still has its entry, in both directions.
    const LookupOutcome hello = dictionary.Lookup("hello");
    ASSERT_EQ(hello.found.size(), 1u);
    EXPECT_EQ(ReadableEntry(hello.found[0]), "hello  [anglicky → česky]\n  citoslovce: ahoj\n");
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

namespace {

class RealFirstAnswer : public ::testing::Test {
protected:
    void SetUp() override {
        dictionary.emplace(DictionaryPaths::Debian(dir.path()), FakeVerbs());
        if (!dictionary->DataPresent() || !DebianHunspellInstalled(true, true))
            GTEST_SKIP() << "Debian's FreeDict or Hunspell data missing";
    }
    TemporaryDir dir;
    std::optional<Dictionary> dictionary;
};

std::string Described(const Found& f) {
    return f.entry.headword + (f.entry.direction == Direction::EnglishCzech ? " (en)" : " (cs)");
}

// Whether the sense is the meaning: either half of "dělat / udělat", marks
// in parentheses ignored, case too.
bool Accepted(const std::string& sense, const std::vector<std::string>& accepted) {
    for (const std::string& key : MeaningKeys(sense))
        for (const std::string& meaning : accepted)
            for (const std::string& wanted : MeaningKeys(meaning))
                if (key == wanted)
                    return true;
    return false;
}

} // namespace

TEST_F(RealFirstAnswer, TheTypedWordLeadsInTheLanguageItMoreLikelyBelongsTo) {
    struct Case {
        const char* query;
        const char* first;     // the first entry's headword
        Direction direction;   // and direction
        const char* notBefore; // a lemma that must not come first (or at all when "!")
    } cases[] = {
        {"well", "well", Direction::EnglishCzech, "!we'll"},
        {"offer", "offer", Direction::EnglishCzech, "!off"},
        {"remember", "remember", Direction::EnglishCzech, "!member"},
        {"thing", "thing", Direction::EnglishCzech, "!the"},
        {"its", "its", Direction::EnglishCzech, "!it's"},
        {"eat", "eat", Direction::EnglishCzech, "!eat!"},
        {"be", "be", Direction::EnglishCzech, "Be"},
        {"pes", "pes", Direction::CzechEnglish, "peso"},
        {"nepřítomný", "nepřítomný", Direction::CzechEnglish, "!přítomný"},
        {"ráno", "ráno", Direction::CzechEnglish, "rána"},
        {"tři", "tři", Direction::CzechEnglish, "třít"},
        {"den", "den", Direction::CzechEnglish, ""},
        {"ale", "ale", Direction::CzechEnglish, ""},
        {"a", "a", Direction::CzechEnglish, ""},
        {"jsem", "být", Direction::CzechEnglish, ""},
        {"šel", "jít", Direction::CzechEnglish, ""},
        {"mám", "mít", Direction::CzechEnglish, "máma"},
        {"viděla", "vidět", Direction::CzechEnglish, "viděl"},
    };
    for (const Case& c : cases) {
        const LookupOutcome outcome = dictionary->Lookup(c.query);
        ASSERT_FALSE(outcome.found.empty()) << c.query;
        const Found& first = outcome.found[0];
        EXPECT_EQ(first.entry.headword, c.first) << c.query << ": " << Described(first);
        EXPECT_EQ(first.entry.direction, c.direction) << c.query << ": " << Described(first);
        std::string other = c.notBefore;
        const bool never = other.starts_with("!");
        if (never)
            other.erase(0, 1);
        if (other.empty())
            continue;
        for (std::size_t i = 0; i < outcome.found.size(); ++i) {
            if (outcome.found[i].entry.headword != other && outcome.found[i].lemma != other)
                continue;
            EXPECT_FALSE(never) << c.query << " shows " << other;
            EXPECT_GT(i, 0u) << c.query << " opens with " << other;
            if (outcome.found[i].source != FormSource::Typed) {
                EXPECT_NE(outcome.found[i].formNote, "") << c.query;
            }
        }
    }
}

TEST_F(RealFirstAnswer, FirstMeaningsOfTheEvaluationListAreAccepted) {
    std::ifstream file(FIRST_MEANINGS);
    ASSERT_TRUE(file) << FIRST_MEANINGS;
    std::string line;
    std::map<std::string, std::pair<int, int>> tally; // direction: right, all
    std::string misses;
    int lineNumber = 0;
    while (std::getline(file, line)) {
        ++lineNumber;
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::stringstream stream(line);
        for (std::string field; std::getline(stream, field, '\t');)
            fields.push_back(field);
        ASSERT_EQ(fields.size(), 3u) << "line " << lineNumber << ": " << line;
        ASSERT_TRUE(fields[0] == "en" || fields[0] == "cs") << "line " << lineNumber;
        std::vector<std::string> accepted;
        std::stringstream meanings(fields[2]);
        for (std::string meaning; std::getline(meanings, meaning, '|');)
            accepted.push_back(meaning);
        auto& [right, all] = tally[fields[0]];
        ++all;
        const LookupOutcome outcome = dictionary->Lookup(fields[1]);
        std::string shown = "nothing";
        bool ok = false;
        if (!outcome.found.empty() && !outcome.found[0].entry.groups.empty()) {
            const Found& first = outcome.found[0];
            const std::string& sense = first.entry.groups[0].senses.at(0).text;
            shown = Described(first) + ": " + sense;
            ok = Lowercase(first.entry.headword) == Lowercase(fields[1]) && Accepted(sense, accepted);
        }
        if (ok)
            ++right;
        else
            misses += "  " + fields[0] + " " + fields[1] + " → " + shown + " (accepted: " + fields[2] + ")\n";
    }
    for (const auto& [direction, counts] : tally)
        std::printf("first meanings %s: %d of %d (%.1f %%)\n", direction.c_str(), counts.first, counts.second,
                    100.0 * counts.first / std::max(1, counts.second));
    EXPECT_TRUE(misses.empty()) << "first meanings not accepted:\n" << misses;
}
