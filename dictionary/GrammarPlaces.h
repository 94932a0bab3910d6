// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// English words whose grammar has a place of its own in the program: the
// headword leads to that page and position ("must" -> the MUST section of the
// modal verbs page). Page codes and positions are those of the alphabetical
// index (app/core/IndexTable.cpp).

#include <string_view>

namespace dict {

struct GrammarPlace {
    std::string_view headword;
    std::string_view pageCode; // "52"
    std::string_view position; // "156", decoded by the page's position rule
    std::string_view caption;  // the index caption of the place
};

// The place of an English headword (any case), or null.
const GrammarPlace* GrammarPlaceOf(std::string_view headword);

// The whole table, for the tests.
struct GrammarPlaceTable {
    const GrammarPlace* begin;
    const GrammarPlace* end;
};
GrammarPlaceTable AllGrammarPlaces();

} // namespace dict
