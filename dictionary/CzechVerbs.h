// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The English verbs of a Czech verb, as the Czech-English direction gives
// them ("pracovat" -> "work", "labour"): what the conjugation page offers
// when a Czech verb is typed instead of an English one.

#include "DictEntry.h"

#include <string>
#include <vector>

namespace dict {

// From entries already looked up: the verb senses of the Czech entries whose
// headword is the word itself (any case), without a leading "to " and
// without phrases, no repeats, the shortest first (the data's order on a
// tie), at most limit.
std::vector<std::string> EnglishVerbsOf(const std::string& czech, const std::vector<Found>& found,
                                        std::size_t limit = 3);

} // namespace dict
