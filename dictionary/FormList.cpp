// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "FormList.h"

#include "Utf8Text.h"

// The array is declared outside namespace dict, so its definition must sit at global scope as
// well.
extern const char kIrregularFormsText[]; // generated from data/irregular_forms.txt

namespace dict {
namespace {

// Carriage returns are stripped as well, so a list saved with CRLF line ends parses like one with
// LF.
std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::vector<ListedForm> ParseFormList(std::string_view text) {
    std::vector<ListedForm> forms;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // A last line without a newline is still read, because find then gives npos and substr
        // takes the rest.
        std::string_view line = TrimSpaces(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        std::string_view fields[4];
        int count = 0;
        // At most four fields are taken, and text after a fourth bar is dropped: "en | teeth |
        // tooth | množné číslo | x" keeps only "množné číslo" as the description.
        while (count < 4) {
            const std::size_t bar = line.find('|');
            fields[count++] = TrimSpaces(line.substr(0, bar));
            if (bar == std::string_view::npos)
                break;
            line = line.substr(bar + 1);
        }
        // The form and the lemma must not be empty. The description is optional, so three fields
        // are enough.
        if (count < 3 || (fields[0] != "en" && fields[0] != "cs") || fields[1].empty() ||
            fields[2].empty())
            continue;
        // Only the form is lowercased. The lemma and the description are kept as written.
        forms.push_back({fields[0] == "en" ? Language::English : Language::Czech,
                         Lowercase(fields[1]), std::string(fields[2]),
                         std::string(count > 3 ? fields[3] : std::string_view())});
    }
    return forms;
}

const std::vector<ListedForm>& IrregularForms() {
    // A function-local static is built once, on first use, and C++ makes that first construction
    // thread-safe.
    static const std::vector<ListedForm> forms = ParseFormList(kIrregularFormsText);
    return forms;
}

// The pointers point into the static list and stay valid for the program's lifetime. All matches
// are returned, in the file's order, so a form that is listed under two lemmas gives both.
std::vector<const ListedForm*> ListedLemmas(Language language, std::string_view typed) {
    const std::string key = Lowercase(typed);
    std::vector<const ListedForm*> found;
    for (const ListedForm& form : IrregularForms())
        if (form.language == language && form.form == key)
            found.push_back(&form);
    return found;
}

} // namespace dict
