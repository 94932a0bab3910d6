// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The composition of a conjugation: what the conjugation page and the
// command-line conjugator show for a typed verb, from the verb library's
// answers. A plain function over UTF-8 text, no Qt.
#pragma once

#include "Result.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The tenses of the tense table, in ascending tense code of the verb library.
enum class Tense : std::uint8_t {
    PastSimple,
    PastContinuous,
    PastSimplePassive,
    PastContinuousPassive,
    PastPerfect,
    PastPerfectContinuous,
    PastPerfectPassive,
    PresentSimple,
    PresentContinuous,
    PresentSimplePassive,
    PresentContinuousPassive,
    PresentPerfect,
    PresentPerfectContinuous,
    PresentPerfectPassive,
    FutureSimple,
    FutureContinuous,
    FutureSimplePassive,
    FuturePerfect,
    FuturePerfectContinuous,
};
inline constexpr std::size_t kTenseCount = 19;

// The verb library's code of each tense, index = Tense: the one place the
// codes stand. The library is asked in this order.
inline constexpr std::array<int, kTenseCount> kTenseCodes = {
    110, 111, 112, 113, 120, 121, 122, 130, 131, 132, 133, 140, 141, 142, 150, 151, 152, 160, 161,
};

constexpr int TenseCode(Tense tense) {
    return kTenseCodes[static_cast<std::size_t>(tense)];
}

// The tense of a library code; nullopt for a code the table has not.
constexpr std::optional<Tense> TenseOfCode(int code) {
    for (std::size_t i = 0; i < kTenseCount; ++i)
        if (kTenseCodes[i] == code)
            return static_cast<Tense>(i);
    return std::nullopt;
}

struct Conjugation;

// One result of a conjugation: one of its named forms, or a tense.
struct ConjugationField {
    std::string Conjugation::*form = nullptr; // nullptr: the tense
    Tense tense = Tense::PastSimple;

    constexpr bool operator==(const ConjugationField&) const = default;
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

    std::string past;                            // went
    std::string pastParticiple;                  // gone
    std::string presentParticiple;               // going
    std::string present;                         // go/goes
    std::string perfectParticiple;               // having gone
    std::string future;                          // will go: the tense table's future simple
    std::string pastInfinitive;                  // to have gone
    std::string presentInfinitive;               // go
    std::array<std::string, kTenseCount> tenses; // index = Tense

    std::string& tense(Tense t) { return tenses[static_cast<std::size_t>(t)]; }
    const std::string& tense(Tense t) const { return tenses[static_cast<std::size_t>(t)]; }

    std::string& operator[](ConjugationField f) { return f.form ? this->*f.form : tense(f.tense); }
    const std::string& operator[](ConjugationField f) const {
        return f.form ? this->*f.form : tense(f.tense);
    }
};

constexpr ConjugationField FormField(std::string Conjugation::*form) {
    return {form, Tense::PastSimple};
}
constexpr ConjugationField TenseField(Tense tense) {
    return {nullptr, tense};
}

// The eight named forms, in the order of the command line's columns.
inline constexpr std::array<std::string Conjugation::*, 8> kForms = {
    &Conjugation::past,           &Conjugation::pastParticiple,    &Conjugation::presentParticiple,
    &Conjugation::present,        &Conjugation::perfectParticiple, &Conjugation::future,
    &Conjugation::pastInfinitive, &Conjugation::presentInfinitive,
};

// All 27 results, in the order in which the page sets its fields:
// participles, basic tenses and infinitives, then the tense table.
inline constexpr std::array<ConjugationField, 27> kConjugationFields = {{
    FormField(&Conjugation::presentParticiple),
    FormField(&Conjugation::pastParticiple),
    FormField(&Conjugation::perfectParticiple),
    FormField(&Conjugation::past),
    FormField(&Conjugation::present),
    FormField(&Conjugation::future),
    FormField(&Conjugation::pastInfinitive),
    FormField(&Conjugation::presentInfinitive),
    TenseField(Tense::PastSimple),
    TenseField(Tense::PastContinuous),
    TenseField(Tense::PastSimplePassive),
    TenseField(Tense::PastContinuousPassive),
    TenseField(Tense::PastPerfect),
    TenseField(Tense::PastPerfectContinuous),
    TenseField(Tense::PastPerfectPassive),
    TenseField(Tense::PresentSimple),
    TenseField(Tense::PresentContinuous),
    TenseField(Tense::PresentSimplePassive),
    TenseField(Tense::PresentContinuousPassive),
    TenseField(Tense::PresentPerfect),
    TenseField(Tense::PresentPerfectContinuous),
    TenseField(Tense::PresentPerfectPassive),
    TenseField(Tense::FutureSimple),
    TenseField(Tense::FutureContinuous),
    TenseField(Tense::FutureSimplePassive),
    TenseField(Tense::FuturePerfect),
    TenseField(Tense::FuturePerfectContinuous),
}};

// The place of a result in kConjugationFields.
constexpr std::size_t FieldIndex(ConjugationField field) {
    for (std::size_t i = 0; i < kConjugationFields.size(); ++i)
        if (kConjugationFields[i] == field)
            return i;
    return kConjugationFields.size();
}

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
