// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The one reverse look-up of the program: an inflected form typed instead of
// a base verb ("went" -> "go", "travelled" -> "travel"), as the verb
// library's FindBaseVerb recognises it. The conjugation conjugates the base
// verb and says so; the search offers the base verb.
#pragma once

#include "tolvex.h"

#include <string>
#include <string_view>

struct RecognisedForm {
    std::string base; // empty: not an inflected form of another verb
    int formKind = 0; // TolvexFormKind bits

    bool recognised() const { return !base.empty(); }
    // The typed text is a verb too (saw = see / saw): it is conjugated itself
    // and the other reading only mentioned.
    bool ambiguous() const { return recognised() && (formKind & kTolvexFormAlsoVerb); }
};

RecognisedForm RecogniseForm(std::string_view typed);

// The Czech line that says what the typed text is ("went je minulý čas
// slovesa go", "found je také minulý čas slovesa find"); empty when the form
// was not recognised.
std::string FormNote(std::string_view typed, const RecognisedForm& form);
