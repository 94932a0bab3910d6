// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The composition of a conjugation: what the conjugation page and the
// command-line conjugator show for a typed verb, from the verb library's
// answers. A plain function over UTF-8 text, no Qt.
#pragma once

#include "Result.h"

#include <array>
#include <string>
#include <string_view>

// Edit numbers of the conjugation page: Edit2 .. Edit28 are the 27 result
// fields (Edit1 is the input).
inline constexpr int kLastResultEdit = 28;

struct TenseField {
    int code; // tense code of the verb library
    int edit; // Edit number of the field
};

// In ascending tense code, the order in which the library is asked.
inline constexpr std::array<TenseField, 19> kTenseFields = {{
    {110, 17}, {111, 18}, {112, 19}, {113, 20}, {120, 21}, {121, 22}, {122, 23},
    {130, 10}, {131, 11}, {132, 12}, {133, 16}, {140, 13}, {141, 14}, {142, 15},
    {150, 24}, {151, 25}, {152, 26}, {160, 27}, {161, 28},
}};

// The order in which the page sets its fields: participles, basic tenses and
// infinitives, then the tense table.
inline constexpr std::array<int, 27> kFieldOrder = {
    4,  3,  6,  2,  5,  7,  8,  9,  17, 18, 19, 20, 21, 22,
    23, 10, 11, 12, 16, 13, 14, 15, 24, 25, 26, 27, 28,
};

struct Conjugation {
    std::string typed; // the typed text as conjugated: its first 255 characters
    bool cut = false;  // the typed text was longer
    std::string base;  // the base verb conjugated instead of a recognised form, else empty
    std::string note;  // what the typed form is, in Czech, else empty

    int verbClass = 0;
    bool classTextSet = false; // false for a class outside 0..2: the label keeps its text
    std::string classText;
    std::string prefix;
    std::string stem;

    std::array<std::string, kLastResultEdit + 1> fields; // index = Edit number, 2..28 used

    const std::string& edit(int number) const { return fields[number]; }
};

// Conjugates the typed text (no trimming, no change of case), cut to its
// first 255 characters. Text that cannot be an English verb, and empty or
// blank text, is refused with the Czech sentence saying why. A recognised
// inflected form ("went") is conjugated as its base verb ("go"); a form that
// is also a verb of its own ("found") is conjugated itself.
//
// What the composition adds around the library's answers ("having ",
// "to have ", a prefix, an auxiliary and its blank, "/" between two forms)
// is added only to a form the library gave: a field whose form the library
// leaves empty stays empty, and an empty auxiliary adds no blank. Budoucí
// čas is the library's future simple, as in the tense table.
Result<Conjugation> Conjugate(std::string_view typed);

// The same into a conjugation kept from an earlier call, whose texts keep
// their memory (the command line conjugates thousands of verbs in a row);
// c changes only when the typed text is conjugated.
Result<Done> ConjugateInto(std::string_view typed, Conjugation& c);
