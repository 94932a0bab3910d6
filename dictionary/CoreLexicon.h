// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The reviewed core lexicon (data/core_en_cs.txt, data/core_cs_en.txt; the
// format is in data/core_lexicon.md): for the most frequent words, the word
// classes in a learner's dictionary's order and the leading meanings of each.

#include "DictEntry.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dict {

struct CoreLine {
    std::string headword;
    PartOfSpeech partOfSpeech = PartOfSpeech::Unmarked;
    std::vector<std::string> meanings; // the everyday one first
    int lineNumber = 0;                // in the file, from 1
};

// The part of speech of a class name of the format ("noun", "art");
// Unmarked for an unknown name.
PartOfSpeech PartOfSpeechOfClass(std::string_view name);

class CoreLexicon {
public:
    CoreLexicon() = default;
    // Parses the file's text. A line that breaks the format is skipped and,
    // when errors is given, described there ("řádek 12: …"); so is a second
    // line of a headword's class and a headword whose lines are apart.
    static CoreLexicon Parse(std::string_view text, std::vector<std::string>* errors = nullptr);

    // The lines of the headword in their order: spelt as given, else in any
    // case, else (a Czech verb typed without it) with "se" or "si" after it.
    std::vector<const CoreLine*> Find(std::string_view headword) const;
    bool Has(std::string_view headword) const { return !Find(headword).empty(); }
    const std::vector<CoreLine>& lines() const { return m_lines; }

private:
    std::vector<const CoreLine*> Keyed(const std::string& key) const;

    std::vector<CoreLine> m_lines; // in the file's order
    // The lines of each headword in lower case: first line, count.
    std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> m_byKey;
};

// A meaning without its parentheses, split into the halves of an aspect
// pair and the words apart by commas ("dělat / udělat (co)" -> "dělat",
// "udělat"; "jeho, její" -> "jeho", "její"), in lower case: what a sense of
// the data is compared with.
std::vector<std::string> MeaningKeys(std::string_view meaning);

} // namespace dict
