// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Checks against Debian's own FreeDict and Hunspell data, with the reviewed
// data built into the program; skipped when it is not installed. The
// evaluation list of first meanings is data/first_meanings.txt.
#include "CoreLexicon.h"
#include "Dictionary.h"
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

class RealData : public ::testing::Test {
protected:
    void SetUp() override {
        dictionary.emplace(DictionaryPaths::Debian(dir.path()), FakeVerbs());
        // GTEST_SKIP inside SetUp stops the test body from running, so a machine without the
        // Debian packages reports skipped tests, not failures.
        if (!dictionary->DataPresent() || !DebianHunspellInstalled(false, true))
            GTEST_SKIP() << "Debian's dict-freedict-eng-ces, dict-freedict-ces-eng or hunspell-cs missing";
    }
    // The directory is declared before the dictionary, so it exists when the dictionary is built
    // and is destroyed only after it.
    TemporaryDir dir;
    // The dictionary sits in an optional so that it can be built in SetUp, after the directory
    // exists, and checked for its data before any test body uses it.
    std::optional<Dictionary> dictionary;
};

// Returns the sense texts of the entry's first group, in stored order. at(0) throws on an entry
// with no groups, and gtest reports that as a failure of the calling test.
std::vector<std::string> FirstGroup(const Found& found) {
    std::vector<std::string> texts;
    for (const Sense& s : found.entry.groups.at(0).senses)
        texts.push_back(s.text);
    return texts;
}

} // namespace

TEST_F(RealData, GoLeadsWithJit) {
    const LookupOutcome outcome = dictionary->Lookup("go");
    // The streamed message is evaluated only when the assertion fails, so errors[0] is read only
    // when the list is non-empty.
    ASSERT_TRUE(outcome.errors.empty()) << outcome.errors[0];
    ASSERT_FALSE(outcome.found.empty());
    // The sense check below uses rfind with start 0, which returns 0 only when the text begins
    // with "jít". So "jít, chodit" passes.
    EXPECT_EQ(outcome.found[0].entry.groups[0].partOfSpeech, PartOfSpeech::Verb);
    // "jít, chodit": a reviewed meaning may hold words of one sense apart by a comma.
    EXPECT_EQ(FirstGroup(outcome.found[0]).front().rfind("jít", 0), 0u) << FirstGroup(outcome.found[0]).front();
}

// Each query is an inflected form in one of the two languages. A case passes when any found entry
// has the expected lemma, wherever it stands in the list.
TEST_F(RealData, FormsOfBothLanguagesFindTheirEntries) {
    struct Case {
        const char* query;
        const char* lemma;
    } cases[] = {{"went", "go"},   {"children", "child"}, {"mice", "mouse"},  {"psa", "pes"},
                 {"ženami", "žena"}, {"koupil", "koupit"}, {"studies", "study"}};
    for (const Case& c : cases) {
        // "studies" is a headword too: its own entry leads, study follows.
        const LookupOutcome outcome = dictionary->Lookup(c.query);
        EXPECT_TRUE(std::any_of(outcome.found.begin(), outcome.found.end(), [&](const Found& f) {
            return f.lemma == c.lemma;
        })) << c.query;
    }
}

// Every form in IrregularForms() must reach its lemma somewhere among the results. The message
// names both sides, e.g. "went -> go".
TEST_F(RealData, EveryListedFormLeadsToAHeadword) {
    for (const ListedForm& form : IrregularForms()) {
        const LookupOutcome outcome = dictionary->Lookup(form.form);
        const bool found = std::any_of(outcome.found.begin(), outcome.found.end(),
                                       [&](const Found& f) { return f.lemma == form.lemma; });
        EXPECT_TRUE(found) << form.form << " -> " << form.lemma;
    }
}

namespace {

// Used in failure messages: the headword tagged with its direction, e.g. "well (en)" or "pes
// (cs)".
std::string Described(const Found& f) {
    return f.entry.headword + (f.entry.direction == Direction::EnglishCzech ? " (en)" : " (cs)");
}

// Whether the sense is the meaning: either half of "dělat / udělat", marks
// in parentheses ignored, case too.
bool Accepted(const std::string& sense, const std::vector<std::string>& accepted) {
    // Compares every key of the sense with every key of every accepted meaning, and the first
    // equal pair settles it. For example, "dělat / udělat (co)" yields the keys "dělat" and
    // "udělat", so an accepted "udělat" matches.
    for (const std::string& key : MeaningKeys(sense))
        for (const std::string& meaning : accepted)
            for (const std::string& wanted : MeaningKeys(meaning))
                if (key == wanted)
                    return true;
    // No equal pair, which includes an empty accepted list or a sense that yields no keys.
    return false;
}

} // namespace

TEST_F(RealData, TheTypedWordLeadsInTheLanguageItMoreLikelyBelongsTo) {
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
    // For each query, the first entry must have the expected headword and direction. The notBefore
    // field then adds a check on where another lemma may appear.
    for (const Case& c : cases) {
        const LookupOutcome outcome = dictionary->Lookup(c.query);
        // An empty result stops the whole test at the first such query, since found[0] is read
        // next.
        ASSERT_FALSE(outcome.found.empty()) << c.query;
        const Found& first = outcome.found[0];
        EXPECT_EQ(first.entry.headword, c.first) << c.query << ": " << Described(first);
        EXPECT_EQ(first.entry.direction, c.direction) << c.query << ": " << Described(first);
        // The leading "!" is stripped, and its presence is remembered in never. For "!eat!" only
        // the first mark goes, so the entry "eat!" must not appear at all.
        std::string other = c.notBefore;
        const bool never = other.starts_with("!");
        if (never)
            other.erase(0, 1);
        // An empty field, like those of "den" and "ale", means only the first entry is checked.
        if (other.empty())
            continue;
        for (std::size_t i = 0; i < outcome.found.size(); ++i) {
            // A result counts when either its headword or its lemma equals the other word, so it
            // is caught whether shown as itself or reached as a form.
            if (outcome.found[i].entry.headword != other && outcome.found[i].lemma != other)
                continue;
            // In a "!" case any match fails. Otherwise the match must not stand at index 0.
            EXPECT_FALSE(never) << c.query << " shows " << other;
            EXPECT_GT(i, 0u) << c.query << " opens with " << other;
            // A result reached otherwise than by the typed text must carry a non-empty formNote.
            if (outcome.found[i].source != FormSource::Typed) {
                EXPECT_NE(outcome.found[i].formNote, "") << c.query;
            }
        }
    }
}

TEST_F(RealData, FirstMeaningsOfTheEvaluationListAreAccepted) {
    // The path comes from the FIRST_MEANINGS macro. A missing file fails the test rather than
    // skipping it.
    std::ifstream file(FIRST_MEANINGS);
    ASSERT_TRUE(file) << FIRST_MEANINGS;
    std::string line;
    // Keyed by the line's language code. first counts accepted first meanings and second counts
    // all lines of that language.
    std::map<std::string, std::pair<int, int>> tally; // direction: right, all
    std::string misses;
    int lineNumber = 0;
    while (std::getline(file, line)) {
        // Counted before the blank and comment lines are skipped, so messages give the line's
        // number in the file.
        ++lineNumber;
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::stringstream stream(line);
        // Splits on tabs. A valid line has exactly three fields: "en" or "cs", the word, and the
        // accepted meanings separated by '|'.
        for (std::string field; std::getline(stream, field, '\t');)
            fields.push_back(field);
        ASSERT_EQ(fields.size(), 3u) << "line " << lineNumber << ": " << line;
        ASSERT_TRUE(fields[0] == "en" || fields[0] == "cs") << "line " << lineNumber;
        std::vector<std::string> accepted;
        std::stringstream meanings(fields[2]);
        for (std::string meaning; std::getline(meanings, meaning, '|');)
            accepted.push_back(meaning);
        // operator[] creates a zero pair the first time a language is seen, so the increment below
        // starts from zero.
        auto& [right, all] = tally[fields[0]];
        ++all;
        const LookupOutcome outcome = dictionary->Lookup(fields[1]);
        std::string shown = "nothing";
        bool ok = false;
        // The first entry of the line's language: which language leads for a
        // word of both ("to", "no") is checked apart.
        const Direction direction = fields[0] == "en" ? Direction::EnglishCzech : Direction::CzechEnglish;
        // Takes the first entry in the line's language, not the overall first, so a word of both
        // languages is judged only in the one the line names.
        const auto firstOfLanguage = std::find_if(outcome.found.begin(), outcome.found.end(), [&](const Found& f) {
            return f.entry.direction == direction;
        });
        // With no entry of that language, or an entry with no groups, shown stays "nothing" and
        // the line counts as a miss. senses.at(0) throws on a first group with no senses.
        if (firstOfLanguage != outcome.found.end() && !firstOfLanguage->entry.groups.empty()) {
            const Found& first = *firstOfLanguage;
            const std::string& sense = first.entry.groups[0].senses.at(0).text;
            shown = Described(first) + ": " + sense;
            // The headword must also equal the word, ignoring case, so an entry reached only
            // through a form is a miss even when its meaning is right.
            ok = Lowercase(first.entry.headword) == Lowercase(fields[1]) &&
                 Accepted(sense, accepted);
        }
        // Misses are collected, not asserted one by one, so one run lists every line that failed.
        if (ok)
            ++right;
        else
            misses += "  " + fields[0] + " " + fields[1] + " → " + shown +
                      " (accepted: " + fields[2] + ")\n";
    }
    // Prints a share per language. For example, 45 of 50 prints 90.0 %. max(1, …) guards the
    // division against a count of zero.
    for (const auto& [direction, counts] : tally)
        std::printf("first meanings %s: %d of %d (%.1f %%)\n", direction.c_str(), counts.first,
                    counts.second, 100.0 * counts.first / std::max(1, counts.second));
    EXPECT_TRUE(misses.empty()) << "first meanings not accepted:\n" << misses;
}
