// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The reviewed list of irregular word forms (data/irregular_forms.txt, built
// into the program): what Hunspell's stemming misses or gets wrong
// ("teeth" -> "tee").

#include <string>
#include <string_view>
#include <vector>

namespace dict {

enum class Language { English, Czech };

struct ListedForm {
    Language language = Language::English;
    std::string form;
    std::string lemma;
    std::string description; // "množné číslo", "2. pád"
};

// Parses the list's text; lines that are not "en|cs | form | lemma | what"
// are skipped.
std::vector<ListedForm> ParseFormList(std::string_view text);

// The built-in list, parsed once.
const std::vector<ListedForm>& IrregularForms();

// The listed forms of the given language spelled like typed (case folded).
std::vector<const ListedForm*> ListedLemmas(Language language, std::string_view typed);

} // namespace dict
