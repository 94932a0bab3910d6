// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Searches in the sorted lists of verb_data.h.
#pragma once

#include "verb_data.h"

#include <string_view>

namespace tolvex {

bool Contains(const WordList& list, std::string_view word);
const IrregularVerb* FindIrregular(std::string_view infinitive);
const SpecialVerb* FindSpecial(std::string_view verb);

} // namespace tolvex
