// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "DictEntry.h"

namespace dict {

// Each name is a string literal, so the pointer stays valid for the whole program; Unmarked gives
// an empty name so callers can leave the label out.
const char* PartOfSpeechName(PartOfSpeech pos) {
    switch (pos) {
    case PartOfSpeech::Verb: return "sloveso";
    case PartOfSpeech::Noun: return "podstatné jméno";
    case PartOfSpeech::Adjective: return "přídavné jméno";
    case PartOfSpeech::Adverb: return "příslovce";
    case PartOfSpeech::Pronoun: return "zájmeno";
    case PartOfSpeech::Numeral: return "číslovka";
    case PartOfSpeech::Preposition: return "předložka";
    case PartOfSpeech::Conjunction: return "spojka";
    case PartOfSpeech::Interjection: return "citoslovce";
    case PartOfSpeech::Article: return "člen";
    case PartOfSpeech::Particle: return "částice";
    case PartOfSpeech::Unmarked: return "";
    }
    // Reached only by a value outside the listed enumerators, such as one made by a cast; it
    // answers like Unmarked.
    return "";
}

const char* DirectionCode(Direction direction) {
    return direction == Direction::EnglishCzech ? "eng-ces" : "ces-eng";
}

} // namespace dict
