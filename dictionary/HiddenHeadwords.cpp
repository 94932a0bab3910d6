// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "HiddenHeadwords.h"

#include "FormList.h"
#include "Utf8Text.h"

#include <algorithm>
#include <string>
#include <vector>

// Built by CMake from data/hidden_headwords.txt (EnglishIpaText.cpp.in).
extern const char kHiddenHeadwordsText[];

namespace dict {
namespace {

// Each list is sorted once after building, which Contains relies on, because it uses
// binary_search.
struct HiddenLists {
    std::vector<std::string> contractions; // sorted
    std::vector<std::string> headwords;    // sorted
    std::vector<std::string> possessives;  // "childrens", "womans", "mens": sorted
};

// Splits on runs of spaces, tabs and carriage returns and yields no empty words: "  a  b" gives
// {"a", "b"}. The views point into the text, so the text must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(text.find_first_of(" \t\r", start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

// Built on first call and kept for the run. Lines before any section header are ignored. An
// unknown header sets the section to empty, so its lines are ignored until the next known header.
const HiddenLists& Lists() {
    static const HiddenLists lists = [] {
        HiddenLists l;
        std::string_view text(kHiddenHeadwordsText);
        std::string_view section;
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
            const std::string tidy = NormalizeSpaces(line);
            if (tidy.empty() || tidy.front() == '#')
                continue;
            if (tidy.front() == '[') {
                section = tidy == "[contractions]" ? "contractions" : tidy == "[headwords]" ? "headwords" : "";
                continue;
            }
            // Each word of a contractions line becomes its own entry, kept as written. A headwords
            // line is one entry, lowercased whole.
            if (section == "contractions")
                for (std::string_view word : Words(tidy))
                    l.contractions.emplace_back(word);
            else if (section == "headwords")
                l.headwords.push_back(Lowercase(tidy));
        }
        // Each plural in -en adds two entries: "children" of "child" adds "childrens" and
        // "childs".
        for (const ListedForm& form : IrregularForms()) {
            // Only the plurals in -en: "peoples", "persons", "dies" and
            // "foots" are words of their own.
            if (form.language != Language::English || form.description != "množné číslo" ||
                !form.form.ends_with("en"))
                continue;
            l.possessives.push_back(form.form + "s");
            l.possessives.push_back(form.lemma + "s");
        }
        for (auto* list : {&l.contractions, &l.headwords, &l.possessives})
            std::sort(list->begin(), list->end());
        return l;
    }();
    return lists;
}

bool Contains(const std::vector<std::string>& sorted, std::string_view word) {
    return std::binary_search(sorted.begin(), sorted.end(), word);
}

} // namespace

// A headword is hidden when it is listed whole, or when any one of its words is a listed
// contraction or possessive. So "the childrens book" is hidden because of "childrens".
bool IsHiddenHeadword(std::string_view englishHeadword) {
    const std::string headword = Lowercase(NormalizeSpaces(englishHeadword));
    const HiddenLists& lists = Lists();
    if (Contains(lists.headwords, headword))
        return true;
    for (std::string_view word : Words(headword))
        if (Contains(lists.contractions, word) || Contains(lists.possessives, word))
            return true;
    return false;
}

} // namespace dict
