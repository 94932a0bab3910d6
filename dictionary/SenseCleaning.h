// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Tidying of the FreeDict senses: what the data lost or added by accident
// (run-together words, sense numbers, doubled brackets), the one domain code
// that marks two fields and plain words alike ("[eko]"), and senses that are
// no meaning of the headword (commands, inflected forms, another word's
// description). The word lists and the field words are data
// (data/sense_cleaning.txt, built into the program).

#include "DictEntry.h"

#include <string>
#include <string_view>
#include <vector>

namespace dict {

struct ParsedRecord;

// The text rules on one sense: "1.old, 2.new" -> "old, new",
// "hrst ((něčeho))" -> "hrst (něčeho)", "man, humanbeing" -> "man, human being".
std::string CleanSenseText(std::string_view text);

// The label of a sense the data marks "[eko]": "ekonomie" or "ekologie" when
// its words say so, a field its remark names ("stanoviště (botanika)" ->
// "botanika", the remark then dropped from the text), or nothing for plain
// words ("rychlý, prudký").
std::string EcoLabel(std::string& senseText);

// An everyday meaning the data files under a field only ("open" ->
// "otevřít" marked informatika): shown without the label.
bool IsPlainMeaning(std::string_view headword, std::string_view sense);

// A record of a command ("eat! -> jez", "come in! -> dále"): its headword
// has a "!".
bool IsCommandRecord(const ParsedRecord& record);
// One whose first word is the command ("eat!", "look! see!", "eat! weir"),
// as against a phrase ("come in!", "have a seat!").
bool IsOneWordCommand(const ParsedRecord& record);

// A note without the brackets the data put around all of it
// ("(mít na mysli)" -> "mít na mysli"); the page adds its own.
std::string CleanNote(std::string_view note);

// A sense that is a command given in the headword's place ("push -> tlačte!",
// "give <v> -> dej!"); exclamations of interjections ("bah -> pche!",
// "have a heart -> slitujte se!") are none.
bool IsCommandSense(const ParsedRecord& record, const Sense& sense);

// Drops from one headword's records what is no meaning of the word as typed:
// one-word command records beside plain ones (a phrase's command goes after
// them, so that it never gives the headword); records spelt in capitals
// beside ones in lower case when they are acronyms ("GOES"), element symbols
// ("Be") or descriptions, unless `spelling` is theirs; and, English -> Czech,
// Czech past participles and adjective forms whose dictionary form is a
// sense too ("umístil" beside "umístit", "stará" beside "starý").
void DropNoise(Direction direction, std::vector<ParsedRecord>& records, std::string_view spelling);

// Whether an English headword is a past tense ("opposed", "hid"): its Czech
// participles are its meaning.
bool IsEnglishPastForm(const std::string& headword);

// The dictionary form a Czech l-participle points to ("umístil" -> "umístit",
// "zdál se" -> "zdát se", "vyvinul" -> "vyvinout"); empty for words of
// another shape. Nouns of the same shape ("cíl") get a candidate no entry
// holds.
std::vector<std::string> InfinitivesOfParticiple(std::string_view text);

} // namespace dict
