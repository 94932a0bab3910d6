// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The reviewed data that makes the dictionary's first answer the everyday
// one, built into the program: the core lexicon of each direction, the
// frequency lists of both languages, the forms of the common irregular
// Czech verbs and pronouns (data/czech_forms.txt) and the stems of Hunspell
// that are right though the checks of a stem would refuse them
// (data/allowed_stems.txt).

#include "CoreLexicon.h"
#include "DictEntry.h"
#include "FormList.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dict {

// A list of words, the most frequent first (data/*_frequency.txt).
class WordFrequency {
public:
    static constexpr std::size_t kUnranked = static_cast<std::size_t>(-1);
    static WordFrequency Parse(std::string_view text);
    // 0 for the most frequent word; kUnranked for a word not listed. Case
    // is ignored.
    std::size_t Rank(std::string_view word) const;
    // The words, the most frequent first (views into the list's own copy).
    const std::vector<std::string_view>& words() const { return m_words; }

private:
    std::shared_ptr<const std::string> m_text; // lower case, one word a line
    std::vector<std::string_view> m_words;
    std::unordered_map<std::string_view, std::size_t> m_ranks;
};

// The texts of the data files, as they are built into the program.
struct ReviewedTexts {
    std::string_view englishCore;
    std::string_view czechCore;
    std::string_view englishFrequency;
    std::string_view czechFrequency;
    std::string_view czechForms;
    std::string_view allowedStems;
};

class ReviewedData {
public:
    static ReviewedData Parse(const ReviewedTexts& texts);
    // The data built into the program, parsed on first use.
    static const ReviewedData& BuiltIn();
    static const ReviewedTexts& BuiltInTexts();

    const CoreLexicon& Core(Language language) const {
        return language == Language::English ? m_englishCore : m_czechCore;
    }
    const WordFrequency& Frequency(Language language) const {
        return language == Language::English ? m_englishFrequency : m_czechFrequency;
    }

    // The lemmas a Czech form belongs to: those of the forms list in its
    // order, then the core lexicon's verbs whose past form it is (viděla ->
    // vidět). The form itself is never among them.
    std::vector<std::string> CzechLemmas(std::string_view form) const;
    // Whether a Czech word is common enough to be answered without Hunspell:
    // a listed form, a derived past form or a core headword.
    bool KnownCzech(std::string_view word) const;

    // Whether Hunspell's stem of the query is a form of the same word: not
    // when the query drops a prefix that makes another word (nepřítomný ->
    // přítomný, remember -> member), when the stem is a function word of the
    // core lexicon (thing -> the) or much shorter than the query (offer ->
    // off), unless data/allowed_stems.txt allows it.
    bool PlausibleStem(Language language, std::string_view query, std::string_view stem) const;

    // Whether the query is looked up in Czech first: it has a letter English
    // lacks, or it is more frequent as a Czech word than as an English one.
    bool CzechFirst(std::string_view query) const;

private:
    CoreLexicon m_englishCore;
    CoreLexicon m_czechCore;
    WordFrequency m_englishFrequency;
    WordFrequency m_czechFrequency;
    std::unordered_multimap<std::string, std::string> m_czechForms;    // listed: form -> lemma
    std::vector<std::pair<std::string, std::string>> m_czechFormOrder; // the list's order
    std::unordered_multimap<std::string, std::string> m_pastForms;     // derived: form -> lemma
    struct Allowed {
        Language language;
        std::string form; // "nej-" for a prefix
        std::string stem;
    };
    std::vector<Allowed> m_allowed;
};

// The past forms (l-participles) of a Czech infinitive made by the regular
// rule: "vidět" -> viděl, viděla, vidělo, viděli, viděly; "ptát se" -> ptal
// se, …; none for an infinitive the rule does not cover (říct).
std::vector<std::string> CzechPastForms(std::string_view infinitive);

// The core lexicon's lines lead the entry: its classes and meanings become
// the groups, and the data's senses that they do not already show move to
// Entry::more. Nothing changes without lines.
void LeadWithCore(Entry& entry, const std::vector<const CoreLine*>& lines);

// Orders the English translations of a Czech entry within each group: plain
// one-word senses before phrases and labelled (slang, old, special field)
// ones, each part by the English word's frequency.
void RankEnglishTranslations(std::vector<SenseGroup>& groups, const WordFrequency& english);

} // namespace dict
