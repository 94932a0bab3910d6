// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "CoreLexicon.h"

#include "Utf8Text.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace dict {
namespace {

// Links a class name of the file to its part of speech; PartOfSpeechOfClass searches kClasses in
// order.
struct ClassName {
    std::string_view name;
    PartOfSpeech partOfSpeech;
};

constexpr ClassName kClasses[] = {
    {"noun", PartOfSpeech::Noun},           {"verb", PartOfSpeech::Verb},
    {"adj", PartOfSpeech::Adjective},       {"adv", PartOfSpeech::Adverb},
    {"pron", PartOfSpeech::Pronoun},        {"num", PartOfSpeech::Numeral},
    {"prep", PartOfSpeech::Preposition},    {"conj", PartOfSpeech::Conjunction},
    {"interj", PartOfSpeech::Interjection}, {"art", PartOfSpeech::Article},
    {"part", PartOfSpeech::Particle},
};

// Splits at every separator and returns at least one part: "" gives {""}, and "a; ; b" on "; "
// gives "a", "", "b". Parse relies on these empty parts to turn down empty meanings.
std::vector<std::string_view> SplitOn(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + separator.size());
    }
}

} // namespace

PartOfSpeech PartOfSpeechOfClass(std::string_view name) {
    const auto it = std::find_if(std::begin(kClasses), std::end(kClasses),
                                 [&](const ClassName& c) { return c.name == name; });
    // Names must match exactly, case included: "Noun" gives Unmarked.
    return it == std::end(kClasses) ? PartOfSpeech::Unmarked : it->partOfSpeech;
}

CoreLexicon CoreLexicon::Parse(std::string_view text, std::vector<std::string>* errors) {
    CoreLexicon lexicon;
    // Messages carry the file's line number from 1, with blank and comment lines counted.
    const auto fault = [&](int number, const std::string& what) {
        if (errors)
            errors->push_back("řádek " + std::to_string(number) + ": " + what);
    };
    int number = 0;
    std::string previous;          // the headword of the line before
    std::size_t previousStart = 0; // its first line
    std::unordered_set<std::string> finished;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline is still read; text is empty after it.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        // Lines ending in CRLF are accepted.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::vector<std::string_view> fields = SplitOn(line, "\t");
        // A tab inside the meanings gives a fourth field, and the line is turned down.
        if (fields.size() != 3) {
            fault(number, "čekají se tři pole oddělená tabulátorem");
            continue;
        }
        CoreLine core;
        core.headword = std::string(fields[0]);
        core.partOfSpeech = PartOfSpeechOfClass(fields[1]);
        core.lineNumber = number;
        // The headword must already have its spaces normalized; "go  on" or " go" is turned down.
        if (core.headword.empty() || NormalizeSpaces(core.headword) != core.headword) {
            fault(number, "prázdné heslo nebo mezery navíc");
            continue;
        }
        if (core.partOfSpeech == PartOfSpeech::Unmarked) {
            fault(number, "neznámý slovní druh „" + std::string(fields[1]) + "“");
            continue;
        }
        bool blank = false;
        // Meanings are split on "; " exactly. One that is empty, not already normalized or still
        // holding a ';' ("a;b" written without a space) marks the line bad; "go; walk" gives two
        // meanings.
        for (std::string_view meaning : SplitOn(fields[2], "; ")) {
            const std::string tidy = NormalizeSpaces(meaning);
            blank = blank || tidy.empty() || tidy != meaning || tidy.find(';') != std::string::npos;
            core.meanings.push_back(tidy);
        }
        // An empty meaning field still yields one empty part, so a line with no meaning fails
        // through blank.
        if (blank || core.meanings.size() > 3) {
            fault(number, "čeká se jeden až tři neprázdné významy oddělené „; “");
            continue;
        }
        // A headword's lines must stand together. finished holds each headword whose run has
        // ended, so the same headword appearing again later is turned down.
        if (core.headword != previous) {
            if (finished.contains(core.headword)) {
                fault(number, "řádky hesla „" + core.headword + "“ nestojí pohromadě");
                continue;
            }
            if (!previous.empty())
                finished.insert(previous);
            previous = core.headword;
            previousStart = lexicon.m_lines.size();
        } else if (std::any_of(lexicon.m_lines.begin() + static_cast<std::ptrdiff_t>(previousStart),
                               lexicon.m_lines.end(), [&](const CoreLine& l) {
                                   return l.partOfSpeech == core.partOfSpeech;
                               })) {
            fault(number, "heslo „" + core.headword + "“ má tento slovní druh podruhé");
            continue;
        }
        lexicon.m_lines.push_back(std::move(core));
    }
    // Spellings of one key (I, i) are kept together for the index.
    std::unordered_map<std::string, std::size_t> firstSeen;
    // Each line is ranked by when its lower-case key first appeared: "I", "a", "i" rank 0, 1, 0
    // and end up as I, i, a. The stable sort keeps file order within a key, so each key's lines
    // become contiguous.
    std::vector<std::pair<std::size_t, CoreLine>> ranked;
    for (CoreLine& line : lexicon.m_lines) {
        const std::size_t rank =
            firstSeen.try_emplace(Lowercase(line.headword), firstSeen.size()).first->second;
        ranked.emplace_back(rank, std::move(line));
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    lexicon.m_lines.clear();
    for (auto& entry : ranked)
        lexicon.m_lines.push_back(std::move(entry.second));
    for (std::size_t i = 0; i < lexicon.m_lines.size(); ++i) {
        // The entry (first index i, count 0) is made only at a key's first line, and every line
        // adds one to the count; this relies on the contiguity made above.
        auto [it, added] =
            lexicon.m_byKey.try_emplace(Lowercase(lexicon.m_lines[i].headword), i, 0);
        ++it->second.second;
    }
    return lexicon;
}

// Pointers into m_lines; they stay valid only while the lexicon is alive and unchanged.
std::vector<const CoreLine*> CoreLexicon::Keyed(const std::string& key) const {
    std::vector<const CoreLine*> lines;
    if (const auto it = m_byKey.find(key); it != m_byKey.end())
        for (std::size_t i = 0; i < it->second.second; ++i)
            lines.push_back(&m_lines[it->second.first + i]);
    return lines;
}

std::vector<const CoreLine*> CoreLexicon::Find(std::string_view headword) const {
    const std::string lower = Lowercase(headword);
    std::vector<const CoreLine*> folded = Keyed(lower);
    // A reflexive form found through " se" or " si" is returned as it stands, without the spelling
    // filter below.
    if (folded.empty()) {
        folded = Keyed(lower + " se");
        if (folded.empty())
            folded = Keyed(lower + " si");
        return folded;
    }
    // A spelling typed exactly wins: "I" returns only the lines of "I".
    std::vector<const CoreLine*> exact;
    for (const CoreLine* line : folded)
        if (line->headword == headword)
            exact.push_back(line);
    if (!exact.empty())
        return exact;
    // "a" in any case, but not "A" and "a" together when both are there.
    std::erase_if(folded,
                  [&](const CoreLine* l) { return l->headword != folded.front()->headword; });
    // Otherwise only the spelling of the key's first line is kept: with "US" first and "us" later,
    // "Us" returns only the lines of "US".
    return folded;
}

std::vector<std::string> MeaningKeys(std::string_view meaning) {
    std::string plain;
    int depth = 0;
    for (char c : meaning) {
        // Nested parentheses are counted; a ')' without its '(' is ignored because depth stays at
        // 0.
        if (c == '(')
            ++depth;
        else if (c == ')')
            depth = std::max(0, depth - 1);
        else if (depth == 0)
            plain += c;
    }
    std::vector<std::string> keys;
    // Commas become slashes, so both split the same way.
    for (char& c : plain)
        if (c == ',')
            c = '/';
    for (std::string_view half : SplitOn(plain, "/")) {
        std::string key = Lowercase(NormalizeSpaces(half));
        // Empty halves and repeated keys are dropped, and first appearance keeps its place.
        if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(std::move(key));
    }
    return keys;
}

} // namespace dict
