// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// What a look-up returns: readable entries, each a headword with its senses
// grouped by part of speech, and the form that led to it.

#include <string>
#include <vector>

namespace dict {

enum class Direction { EnglishCzech, CzechEnglish };

// In the order groups take when nothing says which one the query meant.
enum class PartOfSpeech {
    Verb,
    Noun,
    Adjective,
    Adverb,
    Pronoun,
    Numeral,
    Preposition,
    Conjunction,
    Interjection,
    Article,
    Particle,
    Unmarked,
};

struct Sense {
    std::string text;                // the translation
    std::vector<std::string> labels; // readable domain labels ("hudba")
    std::string note;                // the data's remark ("čeho")
    friend bool operator==(const Sense&, const Sense&) = default;
};

struct SenseGroup {
    PartOfSpeech partOfSpeech = PartOfSpeech::Unmarked;
    std::vector<Sense> senses;
    friend bool operator==(const SenseGroup&, const SenseGroup&) = default;
};

struct Entry {
    Direction direction = Direction::EnglishCzech;
    std::string headword;      // as the data spells it ("A", "žena")
    std::string pronunciation; // without the slashes; often empty
    // The reviewed core lexicon's classes and meanings when it has the
    // headword, else the data's senses.
    std::vector<SenseGroup> groups;
    // With the core lexicon's meanings leading: the data's other senses,
    // shown after them under "další významy".
    std::vector<SenseGroup> more;
    friend bool operator==(const Entry&, const Entry&) = default;
};

// How the typed text led to the entry's headword.
enum class FormSource {
    Typed,       // the headword itself
    VerbLibrary, // an inflected verb form (went -> go)
    FormList,    // the reviewed list of irregular forms (children -> child)
    Hunspell,    // Hunspell's stemming (studies -> study)
};

struct Found {
    std::string query;  // as typed, spaces tidied
    std::string lemma;  // the headword looked up
    FormSource source = FormSource::Typed;
    std::string formNote; // "went → go" or empty for FormSource::Typed
    Entry entry;
    friend bool operator==(const Found&, const Found&) = default;
};

// Czech name of a part of speech ("sloveso"); empty for Unmarked.
const char* PartOfSpeechName(PartOfSpeech pos);
// "eng-ces" / "ces-eng": the direction in the command line's table output.
const char* DirectionCode(Direction direction);

} // namespace dict
