// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The reverse of conjugation: from a form a learner typed (went, stopped,
// studies) back to the verb it belongs to.
#pragma once

#include <string>
#include <string_view>

namespace tolvex {

struct BaseVerb {
    std::string base; // "" when the text is no inflected form of another verb
    int kind = 0;     // TolvexFormKind bits
};

// typed: Windows-1250 as the C interface takes it; the base comes in the
// capitals of the typed word, followed by its particles.
BaseVerb FindBase(std::string_view typed);

} // namespace tolvex
