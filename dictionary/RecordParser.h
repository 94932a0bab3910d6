// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// One FreeDict record as dictfmt stored it: a first line "headword <pos>
// /pronunciation/" (the mark and the pronunciation optional), then one
// translation a line, each perhaps led by domain codes ("[hud] ...") and
// followed by an indented "Note: ..." line.

#include "DictEntry.h"

#include <string>
#include <string_view>
#include <vector>

namespace dict {

struct ParsedRecord {
    std::string headword;
    std::string pronunciation;
    PartOfSpeech partOfSpeech = PartOfSpeech::Unmarked;
    std::vector<Sense> senses;
};

ParsedRecord ParseRecord(std::string_view text);

// The part of speech of a mark's inside ("v", "n, pl", "adj").
PartOfSpeech PartOfSpeechOfMark(std::string_view mark);

} // namespace dict
