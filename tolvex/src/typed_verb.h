// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// What a learner types, taken apart: blanks around it and a leading "to " are
// dropped, the first word is the verb, the rest (particles of a phrasal verb)
// is kept as typed. Capitals of the verb decide the capitals of its forms.
#pragma once

#include <string>
#include <string_view>

namespace tolvex {

enum class Casing { Lower, Capital, Upper };

struct TypedVerb {
    std::string_view word;      // the verb word as typed
    std::string_view particles; // "" or the rest as typed, starting with its blank
};

TypedVerb SplitTyped(std::string_view typed);

std::string AsciiLower(std::string_view s);
Casing CasingOf(std::string_view word);
// Gives text written in lower case the capitals of a word of the given casing.
void ApplyCasing(std::string& text, Casing casing);

} // namespace tolvex
