// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Turns a headword's scattered records into one readable entry: senses
// grouped by part of speech, the group the query most likely meant first,
// within a group the everyday meanings first, repeated senses once.

#include "DictEntry.h"
#include "RecordParser.h"

#include <string>
#include <vector>

namespace dict {

struct MergeHints {
    // The query reached the headword as a verb form ("went"): verbs lead.
    bool verbFirst = false;
    // The headword is a verb to the verb library (unmarked senses that look
    // like Czech infinitives join the verbs).
    bool knownVerb = false;
    // The irregular verbs table's Czech meanings ("jít, jet"): they lead the
    // verbs, in their order.
    std::string leadingMeanings;
    // The headword as looked up: records spelt so in capitals ("GOES", "Be")
    // stay even beside lower-case ones.
    std::string spelling;
};

Entry MergeRecords(Direction direction, const std::vector<ParsedRecord>& records,
                   const MergeHints& hints);

// Whether a Czech translation looks like an infinitive ("jít", "hrát si",
// "péct"), which is how unmarked verb senses are recognised.
bool LooksLikeCzechInfinitive(const std::string& text);
// Whether it looks like a Czech adjective ("hudební", "dětský").
bool LooksLikeCzechAdjective(const std::string& text);

} // namespace dict
