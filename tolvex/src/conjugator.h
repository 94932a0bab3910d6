// The verb as the library understands it: its class, prefix and stem, and all
// its forms in the capitals of the input, ready to be handed out.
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

struct TenseText {
    std::string auxiliary;
    std::string form;
    std::string alternative;
};

struct Verb {
    int verbClass = 0; // 0 regular, 1 irregular, 2 irregular derived
    std::string prefix;
    std::string stem;
    FormText past;
    FormText participle;
    FormText ing;
    FormText present; // first and second present form
    TenseText tenses[19];
};

// Analyses a typed verb (Windows-1250). The result of the last call is kept,
// so that the two dozen requests of one conjugation analyse it only once; the
// reference stays valid until the next call.
const Verb& Analyse(std::string_view typed);

// Irregular-list rows are 1-based; anything outside gives "".
const char* IrregularCell(int row, int column);

} // namespace tolvex
