// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "RecordParser.h"

#include "DomainLabels.h"
#include "SenseCleaning.h"
#include "Utf8Text.h"

#include <algorithm>
#include <iterator>

namespace dict {
namespace {

// One row of the mark table. The lookup is linear and takes the first row whose text equals the
// mark, so "pl" on its own is a noun too.
struct MarkName {
    std::string_view mark;
    PartOfSpeech partOfSpeech;
};

constexpr MarkName kMarks[] = {
    {"v", PartOfSpeech::Verb},           {"n", PartOfSpeech::Noun},
    {"pl", PartOfSpeech::Noun},          {"adj", PartOfSpeech::Adjective},
    {"adv", PartOfSpeech::Adverb},       {"pron", PartOfSpeech::Pronoun},
    {"num", PartOfSpeech::Numeral},      {"prep", PartOfSpeech::Preposition},
    {"conj", PartOfSpeech::Conjunction}, {"interj", PartOfSpeech::Interjection},
};

// Strips only spaces, tabs and carriage returns. The CR case covers data lines that ended in CRLF
// before the split on '\n'.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Quotes are removed only when both ends of the trimmed text carry one; a lone quote stays.
std::string Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        s = s.substr(1, s.size() - 2);
    return std::string(s);
}

Sense ParseSense(std::string_view line) {
    Sense sense;
    line = Trim(line);
    // Leading domain codes: "[eko] text", "[amer] [hovor] text".
    std::vector<std::string_view> codes;
    // Takes codes while the line starts with '['. A bracket that never closes, or closes after
    // position 16, ends the loop, and that text stays in the sense. For example, "[amer] [hovor]
    // auto" gives the codes amer and hovor and the text "auto".
    while (line.size() > 2 && line.front() == '[') {
        const std::size_t close = line.find(']');
        if (close == std::string_view::npos || close > 16)
            break;
        codes.push_back(line.substr(1, close - 1));
        line = Trim(line.substr(close + 1));
    }
    sense.text = NormalizeSpaces(CleanSenseText(line));
    for (const std::string_view code : codes) {
        // "eko" marks ecology, economics and plain words alike: the sense's
        // own words decide.
        std::string label = code == "eko" ? EcoLabel(sense.text) : DomainLabel(code);
        // Two codes that map to the same label give it once. A code whose label is empty adds
        // nothing.
        if (!label.empty() && std::find(sense.labels.begin(), sense.labels.end(), label) == sense.labels.end())
            sense.labels.push_back(std::move(label));
    }
    return sense;
}

} // namespace

PartOfSpeech PartOfSpeechOfMark(std::string_view mark) {
    // "n, pl" is a noun in the plural: the first word decides.
    mark = Trim(mark.substr(0, mark.find(',')));
    const auto it = std::find_if(std::begin(kMarks), std::end(kMarks),
                                 [&](const MarkName& m) { return m.mark == mark; });
    return it != std::end(kMarks) ? it->partOfSpeech : PartOfSpeech::Unmarked;
}

ParsedRecord ParseRecord(std::string_view text) {
    ParsedRecord record;
    const std::string clean = SanitizeUtf8(text);
    std::string_view rest = clean;
    const std::size_t firstEnd = rest.find('\n');
    std::string_view first = Trim(rest.substr(0, firstEnd));
    rest = firstEnd == std::string_view::npos ? std::string_view() : rest.substr(firstEnd + 1);

    // The pronunciation is the text between the last " /" and the final '/'. For "install <v>
    // /ɪnˈstɔːl/" it is ɪnˈstɔːl, and the first line becomes "install <v>". The mark is handled
    // after this because it stands before the pronunciation.
    if (first.size() > 2 && first.back() == '/') {
        const std::size_t open = first.rfind(" /", first.size() - 2);
        if (open != std::string_view::npos) {
            record.pronunciation = std::string(first.substr(open + 2, first.size() - open - 3));
            first = Trim(first.substr(0, open));
        }
    }
    // The mark must end the remaining line and must not start it (open > 0), so a line that is
    // only a mark stays the headword. An unknown mark is left in the headword.
    if (first.size() > 2 && first.back() == '>') {
        const std::size_t open = first.rfind('<');
        if (open != std::string_view::npos && open > 0) {
            const PartOfSpeech pos = PartOfSpeechOfMark(first.substr(open + 1, first.size() - open - 2));
            if (pos != PartOfSpeech::Unmarked) {
                record.partOfSpeech = pos;
                first = Trim(first.substr(0, open));
            }
        }
    }
    record.headword = NormalizeSpaces(first);

    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = Trim(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.empty())
            continue;
        // A note belongs to the sense just before it; several notes are joined with "; ". A note
        // before any sense is dropped.
        if (line.starts_with("Note:")) {
            if (!record.senses.empty()) {
                std::string& note = record.senses.back().note;
                note += note.empty() ? "" : "; ";
                note += CleanNote(Unquote(line.substr(5)));
            }
            continue;
        }
        Sense sense = ParseSense(line);
        // Domain labels are dropped when IsPlainMeaning holds for the headword and the sense's
        // text.
        if (!sense.labels.empty() && IsPlainMeaning(record.headword, sense.text))
            sense.labels.clear();
        // A line that cleans to no text, such as one made only of codes, adds no sense.
        if (!sense.text.empty())
            record.senses.push_back(std::move(sense));
    }
    return record;
}

} // namespace dict
