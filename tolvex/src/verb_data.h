// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The verb data compiled into the library. The definitions are generated at
// build time from the files in tolvex/data by tolvex_datagen; every text is
// Windows-1250 and zero-terminated, every list is sorted so that it can be
// searched without any set-up at start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tolvex {

struct FormPair {
    const char* form;
    const char* alternative; // "" when English has only one form
};

struct IrregularVerb {
    // As the irregular verbs table shows them: infinitive, past tense, past
    // participle, present participle, Czech meaning.
    const char* cells[5];
    FormPair past;
    FormPair participle;
};

// Sorted by infinitive (byte order, which is alphabetical for the lower-case
// ASCII infinitives).
extern const IrregularVerb kIrregularVerbs[];
extern const std::size_t kIrregularVerbCount;

// Fields a special verb may set: the four basic forms, then the tense codes in
// ascending order.
enum SpecialField : int {
    kFieldPast,
    kFieldParticiple,
    kFieldIng,
    kFieldPresent,
    kFieldFirstTense,
    kSpecialFieldCount = kFieldFirstTense + 19
};

struct SpecialEntry {
    bool set;
    const char* auxiliary;
    const char* form;
    const char* alternative;
};

struct SpecialVerb {
    const char* verb;
    bool modal; // not in the irregular list: unset fields stay empty
    SpecialEntry fields[kSpecialFieldCount];
};

// Sorted by verb.
extern const SpecialVerb kSpecialVerbs[];
extern const std::size_t kSpecialVerbCount;

// The words one after another, each zero-terminated, and where each starts:
// offsets, not pointers, so that loading the library relocates nothing in
// the ten thousand words of the lists.
struct WordList {
    const char* text;
    const std::uint32_t* offsets;
    std::size_t count;

    const char* word(std::size_t i) const { return text + offsets[i]; }
};

extern const WordList kPrefixes;          // longest first
extern const WordList kNotDerived;        // sorted
extern const WordList kDoubleFinal;       // sorted
extern const WordList kNoDouble;          // sorted
extern const WordList kDoubleInBritish;   // sorted
extern const WordList kDoubleLAfterVowel; // sorted
extern const WordList kSingleL;           // sorted
extern const WordList kKeepEIng;          // sorted
extern const WordList kEsAfterO;          // sorted
extern const WordList kKnownVerbs;        // sorted: one-word English verbs
extern const WordList kIntransitive;      // sorted: verbs without a passive
// Generated from pronunciations: verbs stressed on the last syllable, verbs
// ending in an unstressed vowel + l, closed compounds (kidnap, broadcast).
extern const WordList kStressFinal;       // sorted
extern const WordList kDoubleLInBritish;  // sorted
extern const WordList kClosedCompounds;   // sorted

// Every one-word form of the irregular list and of the special verbs (could,
// is) that a typed word can end in, for telling the verb of a typed form:
// two letters or more, all of them a-z or '-' as in a typed word, none the
// verb itself. Grouped by their last two letters; within a group longer
// forms first (a word's longest end is tried first), and a form that two
// verbs share in the order the verbs have in the data.
inline constexpr int kWordLetters = 27; // a-z and '-'
inline constexpr int kFormGroups = kWordLetters * kWordLetters;

constexpr bool IsWordLetter(char c) {
    return (c >= 'a' && c <= 'z') || c == '-';
}

// The group of a text of at least two word letters: its last two letters.
constexpr int FormGroupOf(std::string_view w) {
    const auto letter = [](char c) { return c == '-' ? 26 : c - 'a'; };
    return letter(w[w.size() - 2]) * kWordLetters + letter(w[w.size() - 1]);
}

struct IrregularFormList {
    const char* text;             // the forms and their verbs, each zero-terminated
    const std::uint32_t* forms;   // where each form starts in text
    const std::uint32_t* verbs;   // where the verb it is a form of starts
    const std::uint16_t* groups;  // kFormGroups + 1: where each group starts in forms
};

extern const IrregularFormList kIrregularForms;

} // namespace tolvex
