// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// What the dictionary shows about a headword beyond its senses: the stress
// mark's place, English transcriptions, irregular forms, the grammar a word
// leads to, the English verbs of a Czech one, and the junk headwords of the
// data it leaves out of the word list.
#include "CzechVerbs.h"
#include "Dictionary.h"
#include "EntryText.h"
#include "FakeVerbs.h"
#include "GrammarPlaces.h"
#include "HiddenHeadwords.h"
#include "Ipa.h"
#include "TestDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

using namespace dict;

namespace {

TEST(StressBeforeSyllable, MovesTheMarkFromTheVowelToTheSyllable) {
    const struct {
        const char* data;
        const char* shown;
    } cases[] = {
        // Czech: the first syllable, whatever its consonants.
        {"ʒˈena", "ˈʒena"},
        {"bˈuːx", "ˈbuːx"},
        {"frˈantsije", "ˈfrantsije"},
        {"ˈaŋɡlitʃan", "ˈaŋɡlitʃan"},     // already right
        {"ˈamerˌitʃan", "ˈameˌritʃan"},   // a second stress inside the word
        {"zmrzlˈina", "ˈzmrzlina"},      // only consonants before: the word's start
        // English (espeak-ng): the consonants that can begin a syllable.
        {"wˈʊmən", "ˈwʊmən"},
        {"ɹɪsˈiːv", "ɹɪˈsiːv"},
        {"ɪnstˈɔːl", "ɪnˈstɔːl"},         // s, t begin a syllable together
        {"kəmpjˈuːtə", "kəmˈpjuːtə"},     // p, j too; m does not
        {"ɐbˈaʊt", "ɐˈbaʊt"},
        {"ɛkstɹˈiːm", "ɛkˈstɹiːm"},       // s, t, ɹ
        {"ɪntʃˈɑːdʒ", "ɪnˈtʃɑːdʒ"},       // an affricate is one sound
        {"wˈɛlbˈiːɪŋ", "ˈwɛlˈbiːɪŋ"},     // two marks
        {"ɡˈəʊ ˈɒn", "ˈɡəʊ ˈɒn"},         // two words
        {"siːˈɪŋ", "siːˈɪŋ"},             // a vowel right before: stays
        {"", ""},
        {"abc", "abc"},
        {"\xff\xfeˈ", "\xff\xfeˈ"},       // not UTF-8: as it is
    };
    for (const auto& c : cases)
        EXPECT_EQ(StressBeforeSyllable(c.data), c.shown) << c.data;
}

TEST(EnglishIpa, HeadwordsHaveABritishTranscription) {
    const struct {
        const char* word;
        const char* ipa;
    } cases[] = {
        {"woman", "ˈwʊmən"},     {"women", "ˈwɪmɪn"},   {"receive", "rɪˈsiːv"}, {"about", "əˈbaʊt"},
        {"accept", "əkˈsept"},   {"apple", "ˈæpəl"},    {"thorough", "ˈθʌrə"},
        {"go", "ɡəʊ"},           {"since", "sɪns"},     {"Since", "sɪns"}, // one syllable: no mark
        {"knight", "naɪt"},      {"xyzzyq", ""},        {"", ""},          {"get up", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnglishIpa(c.word), c.ipa) << c.word;
}

TEST(HiddenHeadwords, SpellingDamageIsHiddenAndWordsAreNot) {
    for (const char* junk : {"childrens", "get closernearer", "mustnt", "womans breast", "mens room", "dont talk",
                             "doesnt like", "cant stand", "its raining", "Childrens"})
        EXPECT_TRUE(IsHiddenHeadword(junk)) << junk;
    for (const char* word : {"children", "woman", "women", "must", "cant", "cant dog", "its", "ill health",
                             "well established", "peoples", "persons", "dies", "get closer"})
        EXPECT_FALSE(IsHiddenHeadword(word)) << word;
}

TEST(HiddenHeadwords, TheWordListOfTheRealDataLeavesThemOut) {
    const DictionaryPaths paths = DictionaryPaths::Debian("");
    if (::access(paths.englishCzechIndex.c_str(), R_OK) != 0)
        GTEST_SKIP() << "Debian's dict-freedict-eng-ces missing";
    Dictionary dictionary(paths, {});
    const struct {
        const char* prefix;
        const char* hidden;
        const char* kept;
    } cases[] = {
        {"children", "childrens", "children"},
        {"get c", "get closernearer", "get cracking"},
        {"must", "mustnt", "must"},
        {"woman", "womans breast", "woman"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words;
        for (const HeadwordHit& hit : dictionary.Headwords(c.prefix, 50).hits)
            if (hit.direction == Direction::EnglishCzech)
                words.push_back(hit.headword);
        EXPECT_EQ(std::count(words.begin(), words.end(), c.hidden), 0) << c.prefix;
        EXPECT_EQ(std::count(words.begin(), words.end(), c.kept), 1) << c.prefix;
    }
}

Found EnglishEntry(const std::string& headword, std::vector<PartOfSpeech> parts) {
    Found found;
    found.lemma = headword;
    found.entry.headword = headword;
    for (PartOfSpeech pos : parts)
        found.entry.groups.push_back({pos, {{"x", {}, {}}}});
    return found;
}

TEST(IrregularFormsText, NounsAndVerbsWithIrregularForms) {
    const VerbSeam verbs = dict_test::FakeVerbs();
    const struct {
        const char* headword;
        std::vector<PartOfSpeech> parts;
        const char* text;
    } cases[] = {
        {"woman", {PartOfSpeech::Noun}, "woman — women"},
        {"child", {PartOfSpeech::Noun}, "child — children"},
        {"go", {PartOfSpeech::Verb, PartOfSpeech::Noun}, "go — went, gone"},
        {"woman", {PartOfSpeech::Verb}, ""},   // no verb of that name in the seam
        {"go", {PartOfSpeech::Adjective}, ""}, // neither noun nor verb
        {"table", {PartOfSpeech::Noun}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IrregularFormsText(EnglishEntry(c.headword, c.parts), verbs), c.text) << c.headword;
    Found czech = EnglishEntry("go", {PartOfSpeech::Verb});
    czech.entry.direction = Direction::CzechEnglish;
    EXPECT_EQ(IrregularFormsText(czech, verbs), "");
}

TEST(GrammarPlaces, WordsThatChooseATenseLeadToItsRule) {
    const struct {
        const char* word;
        const char* page;
        const char* position;
    } cases[] = {
        {"since", "55", "4000"}, {"for", "55", "4000"}, {"ago", "55", "4000"}, {"already", "55", "4000"},
        {"yesterday", "55", "111"}, {"much", "10", "3522"}, {"until", "80", "0"}, {"Since", "55", "4000"},
    };
    for (const auto& c : cases) {
        const GrammarPlace* place = GrammarPlaceOf(c.word);
        ASSERT_NE(place, nullptr) << c.word;
        EXPECT_EQ(place->pageCode, c.page) << c.word;
        EXPECT_EQ(place->position, c.position) << c.word;
    }
    // Each word once: the first place would hide a second one.
    const GrammarPlaceTable table = AllGrammarPlaces();
    for (const GrammarPlace* p = table.begin; p != table.end; ++p)
        EXPECT_EQ(GrammarPlaceOf(p->headword), p) << p->headword;
}

TEST(CzechVerbs, EnglishVerbsOfACzechEntryShortestFirst) {
    Found found;
    found.entry.direction = Direction::CzechEnglish;
    found.entry.headword = "pracovat";
    found.entry.groups = {{PartOfSpeech::Verb,
                           {{"ass into gear", {}, {}}, {"labor", {}, {}}, {"labour", {}, {}}, {"operate", {}, {}},
                            {"to work", {}, {}}, {"labor", {}, {}}}},
                          {PartOfSpeech::Noun, {{"job", {}, {}}}}};
    Found other = found;
    other.entry.headword = "pracovník";
    EXPECT_EQ(EnglishVerbsOf("Pracovat", {found, other}), (std::vector<std::string>{"work", "labor", "labour"}));
    EXPECT_EQ(EnglishVerbsOf("pracovat", {found}, 1), std::vector<std::string>{"work"});
    EXPECT_TRUE(EnglishVerbsOf("dělat", {found}).empty());
    found.entry.direction = Direction::EnglishCzech;
    EXPECT_TRUE(EnglishVerbsOf("pracovat", {found}).empty());
}

} // namespace
