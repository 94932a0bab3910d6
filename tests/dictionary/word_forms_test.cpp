// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Form finding in both languages over the test dictionary: the verb seam,
// the reviewed list and Hunspell (Debian's dictionaries, when installed).
#include "Dictionary.h"
#include "FakeVerbs.h"
#include "FormList.h"
#include "TestDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace dict;
using namespace dict_test;

namespace {

// Fixture for each test: a fresh test dictionary written into its own temporary folder, with the
// fake verb library as the verb seam. The members are built in the order they are declared, so dir
// exists before the constructor asks for dir.path().
class WordForms : public ::testing::Test {
protected:
    WordForms() : dictionary(WriteTestDictionary(dir.path()), FakeVerbs()) {}
    TemporaryDir dir;
    Dictionary dictionary;
};

} // namespace

// Of these seven lines, only "en | mice | mouse | množné číslo" and "cs|psa|pes" parse. The
// comment, the blank line, the unknown language "xx", the empty form and the line without bars are
// all skipped. The "cs" line shows that spaces around bars are optional and that the description
// may be missing.
TEST(FormList, ParsesTheBuiltInListAndSkipsBadLines) {
    const auto forms = ParseFormList("# comment\n\nen | mice | mouse | množné číslo\nxx | a | b\n"
                                     "cs|psa|pes\nen | | x\nbroken line\n");
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[0].form, "mice");
    EXPECT_EQ(forms[0].lemma, "mouse");
    EXPECT_EQ(forms[1].language, Language::Czech);
    EXPECT_EQ(forms[1].description, "");
    EXPECT_GT(IrregularForms().size(), 60u);
    // "Teeth" finds the listed "teeth", so ListedLemmas matches forms without regard to case.
    ASSERT_EQ(ListedLemmas(Language::English, "Teeth").size(), 1u);
    EXPECT_EQ(ListedLemmas(Language::English, "Teeth")[0]->lemma, "tooth");
}

TEST_F(WordForms, FindsTheDictionaryFormAndSaysWhichFormWasFound) {
    struct Case {
        const char* query;
        const char* lemma;
        Direction direction;
        FormSource source;
        const char* note; // the start of the form note
        // Cases that need Hunspell are skipped unless both Debian Hunspell dictionaries, English
        // and Czech, are installed; every other case always runs.
        bool needsHunspell;
    } cases[] = {
        {"go", "go", Direction::EnglishCzech, FormSource::Typed, "", false},
        {"GO", "go", Direction::EnglishCzech, FormSource::Typed, "", false},
        {"went", "go", Direction::EnglishCzech, FormSource::VerbLibrary, "went → go", false},
        {"children", "child", Direction::EnglishCzech, FormSource::FormList, "children → child", false},
        {"mice", "mouse", Direction::EnglishCzech, FormSource::FormList, "mice → mouse", false},
        {"psa", "pes", Direction::CzechEnglish, FormSource::FormList, "psa → pes", false},
        {"lidi", "člověk", Direction::CzechEnglish, FormSource::FormList, "lidi → člověk", false},
        {"dětmi", "dítě", Direction::CzechEnglish, FormSource::FormList, "dětmi → dítě", false},
        {"žena", "žena", Direction::CzechEnglish, FormSource::Typed, "", false},
        {"zena", "žena", Direction::CzechEnglish, FormSource::Typed, "zena → žena", false},
        {"studies", "study", Direction::EnglishCzech, FormSource::Hunspell, "studies → study", true},
        {"koupil", "koupit", Direction::CzechEnglish, FormSource::Hunspell, "koupil → koupit", true},
        {"ženami", "žena", Direction::CzechEnglish, FormSource::Hunspell, "ženami → žena", true},
        {"studenty", "student", Direction::CzechEnglish, FormSource::Hunspell, "studenty → student", true},
    };
    for (const Case& c : cases) {
        if (c.needsHunspell && !DebianHunspellInstalled(true, true))
            continue;
        const LookupOutcome outcome = dictionary.Lookup(c.query);
        EXPECT_TRUE(outcome.errors.empty()) << c.query;
        ASSERT_FALSE(outcome.found.empty()) << c.query;
        // A stem of Hunspell follows the word as typed ("studies" is a
        // headword too); the other ways lead.
        const auto it = std::find_if(outcome.found.begin(), outcome.found.end(),
                                     [&](const Found& f) { return f.lemma == c.lemma; });
        ASSERT_NE(it, outcome.found.end()) << c.query;
        // A lemma reached by the verb seam, the list or diacritics must come first. A Hunspell
        // stem may instead sit behind the typed word, which must then lead.
        if (c.source != FormSource::Hunspell) {
            EXPECT_EQ(it, outcome.found.begin()) << c.query;
        } else if (it != outcome.found.begin()) {
            EXPECT_EQ(outcome.found.front().source, FormSource::Typed) << c.query;
        }
        EXPECT_EQ(it->entry.direction, c.direction) << c.query;
        EXPECT_EQ(it->source, c.source) << c.query;
        // Only the start of the note is compared, so anything the note adds after "form → lemma"
        // is not checked.
        EXPECT_TRUE(it->formNote.starts_with(c.note)) << c.query << ": " << it->formNote;
    }
}

TEST_F(WordForms, AVerbFormLeadsToVerbsAndTheTypedWordFollows) {
    // "went" is a headword too: the verb entry for "go" (sense "jít") comes first and the headword
    // "went" second, giving exactly two.
    const LookupOutcome outcome = dictionary.Lookup("went");
    ASSERT_EQ(outcome.found.size(), 2u);
    EXPECT_EQ(outcome.found[0].entry.groups.front().partOfSpeech, PartOfSpeech::Verb);
    EXPECT_EQ(outcome.found[0].entry.groups.front().senses.front().text, "jít");
    EXPECT_EQ(outcome.found[1].lemma, "went");
}

TEST_F(WordForms, CzechWordsAreFoundFromBothCzechSources) {
    const LookupOutcome outcome = dictionary.Lookup("žena");
    ASSERT_FALSE(outcome.found.empty());
    const Entry& entry = outcome.found.front().entry;
    // The IPA stress mark is expected before the whole syllable "ʒe", not just before its vowel.
    EXPECT_EQ(entry.pronunciation, "ˈʒena"); // the stress mark before the syllable, not the vowel
    std::vector<std::string> english;
    for (const SenseGroup& g : entry.groups)
        for (const Sense& s : g.senses)
            english.push_back(s.text);
    EXPECT_EQ(english, (std::vector<std::string>{"woman", "wife"}));
}

TEST_F(WordForms, AnyQueryIsSafe) {
    // The queries include empty and blank text, a very long word, an embedded NUL, bytes that are
    // not valid UTF-8, repeated lone lead bytes, index-like and bracket syntax, and Czech letters.
    // Headwords is called only to see that it returns.
    const std::string queries[] = {"", " ", "\t\n", std::string(100000, 'a'), std::string("a\0b", 3),
                                   "\xff\xfe\xc3", "''''", "-", "[hud]", "00databaseinfo", "čšžřďťň",
                                   "go go go go", std::string(300, '\xc5')};
    for (const std::string& q : queries) {
        const LookupOutcome outcome = dictionary.Lookup(q);
        EXPECT_TRUE(outcome.errors.empty());
        (void)dictionary.Headwords(q, 20);
    }
    // "00databaseinfo" is a dictd metadata entry, so a look-up for it must find nothing.
    EXPECT_TRUE(dictionary.Lookup("00databaseinfo").found.empty());
}

TEST_F(WordForms, HeadwordListMatchesPrefixesCzechWithoutDiacritics) {
    // "chi" puts "child" first, and "zen" typed without diacritics still lists "žena".
    const HeadwordList en = dictionary.Headwords("chi", 10);
    ASSERT_GE(en.hits.size(), 2u);
    EXPECT_EQ(en.hits[0], (HeadwordHit{"child", Direction::EnglishCzech}));
    const HeadwordList cs = dictionary.Headwords("zen", 10);
    EXPECT_NE(std::find(cs.hits.begin(), cs.hits.end(), HeadwordHit{"žena", Direction::CzechEnglish}),
              cs.hits.end());
    // A prefix that contains a Czech letter puts Czech-English hits first.
    const HeadwordList czechFirst = dictionary.Headwords("žen", 10);
    ASSERT_FALSE(czechFirst.hits.empty());
    EXPECT_EQ(czechFirst.hits[0].direction, Direction::CzechEnglish);
}

TEST(DictionaryData, MissingOrDamagedDataIsReportedNotCrashed) {
    TemporaryDir dir;
    DictionaryPaths paths = WriteTestDictionary(dir.path());
    {
        // With only the English-Czech index gone, English look-ups report an error naming the
        // Debian package, while Czech look-ups still work.
        DictionaryPaths missing = paths;
        missing.englishCzechIndex = dir.path() + "/none.index";
        Dictionary dictionary(missing, FakeVerbs());
        EXPECT_FALSE(dictionary.DataPresent());
        const LookupOutcome outcome = dictionary.Lookup("go");
        EXPECT_TRUE(outcome.found.empty());
        ASSERT_FALSE(outcome.errors.empty());
        EXPECT_NE(outcome.errors[0].find("dict-freedict-eng-ces"), std::string::npos) << outcome.errors[0];
        // The Czech side still answers from its own dictionary.
        EXPECT_FALSE(dictionary.Lookup("pes").found.empty());
    }
    // Each kind of damage is applied to files just written by WriteTestDictionary, so no damage
    // carries over to the next case.
    for (const char* what : {"truncate text", "offsets past the end", "broken chunk", "empty index"}) {
        const DictionaryPaths fresh = WriteTestDictionary(dir.path());
        const std::string w = what;
        if (w == "truncate text") {
            const std::string bytes = ReadFile(fresh.englishCzechText);
            WriteFile(fresh.englishCzechText, bytes.substr(0, bytes.size() / 2));
        } else if (w == "offsets past the end") {
            // The index keeps a single line whose offset and length, going by the case name, reach
            // past the end of the text file.
            WriteFile(fresh.englishCzechIndex, "go\tBAAA\tZ\n");
        } else if (w == "broken chunk") {
            std::string bytes = ReadFile(fresh.englishCzechText);
            // 64 bytes in the middle of the text are overwritten, so whatever chunk holds them can
            // no longer be read as it was.
            for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i)
                bytes[i] = '\x55';
            WriteFile(fresh.englishCzechText, bytes);
        } else {
            WriteFile(fresh.englishCzechIndex, "");
        }
        Dictionary dictionary(fresh, FakeVerbs());
        bool reported = false;
        // A damaged spot may touch only some entries, so one error from any of these queries
        // counts as reported.
        for (const char* q : {"go", "went", "woman", "study", "music", "long entry", "dog"}) {
            const LookupOutcome outcome = dictionary.Lookup(q);
            reported = reported || !outcome.errors.empty();
        }
        EXPECT_TRUE(reported) << what;
    }
}
