// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Spelling rules of the regular English verb: third person, past (= past
// participle) and present participle, with the exceptions kept as word lists
// in the verb data.
#pragma once

#include <string>
#include <string_view>

namespace tolvex {

struct RegularForms {
    std::string third;
    std::string past;
    std::string pastAlternative; // American single l (traveled) where British doubles it
    std::string ing;
    std::string ingAlternative;
};

// word: the verb in lower case, without blanks.
RegularForms Inflect(std::string_view word);
std::string ThirdPerson(std::string_view word);

} // namespace tolvex
