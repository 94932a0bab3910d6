// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The verb as the library understands it: its class, prefix and stem, and its
// forms in the capitals of the input, ready to be handed out. Tenses are put
// together on request from these forms.
#pragma once

#include "typed_verb.h"
#include "verb_data.h"

#include <string>
#include <string_view>

namespace tolvex {

struct FormText {
    std::string form;
    std::string alternative;
};

struct Verb {
    int verbClass = 0; // 0 regular, 1 irregular, 2 irregular derived
    std::string prefix;
    std::string stem;
    FormText base; // the verb itself (alternative always empty)
    FormText past;
    FormText participle;
    FormText ing;
    FormText present; // first and second present form

    // What a tense made on request needs.
    std::string_view particles; // into the kept input
    Casing casing = Casing::Lower;
    const SpecialVerb* special = nullptr;
    bool noPassive = false; // takes no object: the passive tenses stay empty
};

// Analyses a typed verb (Windows-1250). The result of the last call is kept,
// so that the two dozen requests of one conjugation analyse it only once; the
// reference stays valid until the next call.
const Verb& Analyse(std::string_view typed);
// The same for a zero-terminated text (null reads as empty), without
// measuring it first when it is the verb of the last call.
const Verb& Analyse(const char* typed);

struct TenseView {
    const char* auxiliary;
    const char* form;
    const char* alternative;
};

// Texts a tense request had to make; the view may point into them.
struct TenseScratch {
    std::string auxiliary;
    std::string form;
    std::string alternative;
};

// The auxiliary and forms of the tense at index (0..18 in the order of
// kTenseCodes), pointing into the verb, the constant data or scratch.
TenseView TenseOf(const Verb& verb, int index, TenseScratch& scratch);

// Irregular-list rows are 1-based; anything outside gives "".
const char* IrregularCell(int row, int column);

} // namespace tolvex
