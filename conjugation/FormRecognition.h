// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The one reverse look-up of the program: an inflected form typed instead of
// a base verb ("went" -> "go", "travelled" -> "travel"), as the verb
// library's FindBaseVerb recognises it. The conjugation conjugates the base
// verb and says so; the search offers the base verb.
#pragma once

#include <string>
#include <string_view>

// The kinds of form, as the library's bits.
inline constexpr int kPastForm = 1;
inline constexpr int kPastParticipleForm = 2;
inline constexpr int kIngForm = 4;
inline constexpr int kPresentForm = 8;
inline constexpr int kAlsoAVerbOfItsOwn = 16; // found = find / found

struct RecognisedForm {
    std::string base; // empty: not an inflected form of another verb
    int formKind = 0;

    bool recognised() const { return !base.empty(); }
    // The typed text is a verb too (saw = see / saw): it is conjugated itself
    // and the other reading only mentioned.
    bool ambiguous() const { return recognised() && (formKind & kAlsoAVerbOfItsOwn); }
};

RecognisedForm RecogniseForm(std::string_view typed);

// The Czech line that says what the typed text is ("went je minulý čas
// slovesa go", "found je také minulý čas slovesa find"); empty when the form
// was not recognised.
std::string FormNote(std::string_view typed, const RecognisedForm& form);
