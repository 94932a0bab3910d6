// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// What the conjugation page says about a typed verb beyond its forms: the
// case it is conjugated in, whether it is a verb English knows (and which
// known verb a misspelling is near), the class and infinitive of a modal
// verb, the meanings of two verbs written alike (lie: ležet, lhát), why a
// field stays empty, and the English verb of a Czech one. Plain C++ over
// UTF-8; the verb lists are built into the program (the verb library's list
// of known verbs and conjugation/data/).
#pragma once

#include "Conjugation.h"
#include "Result.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace VerbGuide {

// The typed text with its ASCII capitals lower-cased ("Went" -> "went"),
// unless it is a known verb spelled with them.
std::string CaseForConjugation(std::string_view typed);

// Whether the verb (its first word, for a phrase such as "give up") is a
// known English verb: the verb library's list of known verbs or a modal.
bool IsKnownVerb(std::string_view verb);

// The known verb nearest in spelling to an unknown word: one edit away
// (a letter added, dropped, changed, or two neighbours swapped), two for a
// word of six letters or more; the first in alphabetical order on a tie;
// empty when none is that near.
std::string NearestKnownVerb(std::string_view word);

struct ModalVerb {
    std::string verb;
    std::string standIn; // "to be able to"; empty: none
};
// The modal verb, or null for any other.
const ModalVerb* FindModal(std::string_view verb);

// Whether the word can be a Czech infinitive ("pracovat", "dělat", "moci"):
// a Czech letter, or the endings of a Czech infinitive.
bool LooksCzech(std::string_view word);

// The English verbs of a Czech one, from the dictionary ("pracovat" ->
// "work", "labour"); the window supplies it, empty: no dictionary.
using CzechVerbLookup = std::function<std::vector<std::string>(const std::string& czech)>;

struct FieldReason {
    std::string shortText; // fits the field
    std::string fullText;  // a sentence
};

// The conjugation the page shows: Conjugate() of the typed text in the case
// above, with the page's own additions: the modal class and stand-in, the
// remarks (an unknown verb, a near miss, the meanings of verbs written
// alike, a Czech verb's English one, which is then conjugated) and the
// reasons of empty fields.
struct PageConjugation {
    Conjugation c;
    std::vector<std::string> remarks;               // Czech lines, after c.note
    std::array<FieldReason, kConjugationFields.size()> reasons; // index = FieldIndex

    const FieldReason& reason(ConjugationField field) const { return reasons[FieldIndex(field)]; }
};
Result<PageConjugation> ConjugateForPage(std::string_view typed, const CzechVerbLookup& czech = {});

} // namespace VerbGuide
