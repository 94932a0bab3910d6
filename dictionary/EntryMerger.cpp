// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "EntryMerger.h"

#include "Ipa.h"
#include "SenseCleaning.h"
#include "Utf8Text.h"

#include <algorithm>
#include <map>

namespace dict {
namespace {

// The first word ends at the first space, opening parenthesis or comma, or takes the whole text if
// none is present. It is lowercased, so "Dělat (něco)" gives "dělat".
std::string FirstWord(const std::string& text) {
    const std::size_t space = text.find_first_of(" (,");
    return Lowercase(text.substr(0, space));
}

// This counts one per step of NextCodePoint until pos reaches the end of the text, as the length
// used to rank senses.
std::size_t CodePoints(const std::string& text) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < text.size(); ++n)
        NextCodePoint(text, pos);
    return n;
}

// The meanings of the irregular verbs table, each without its remark in
// parentheses ("rodit (born = narozený)" -> "rodit").
std::vector<std::string> SplitMeanings(const std::string& meanings) {
    // Commas and semicolons split only outside parentheses, and text inside parentheses is
    // dropped. "nést, nosit; (x, y) vést" gives "nést", "nosit" and "vést". A stray ')' cannot
    // push depth below zero, and empty parts are skipped.
    std::vector<std::string> parts;
    std::string current;
    int depth = 0;
    const auto flush = [&] {
        std::string part = NormalizeSpaces(current);
        if (!part.empty())
            parts.push_back(std::move(part));
        current.clear();
    };
    for (char c : meanings) {
        if (c == '(')
            ++depth;
        else if (c == ')')
            depth = std::max(0, depth - 1);
        else if (depth == 0 && (c == ',' || c == ';'))
            flush();
        else if (depth == 0)
            current += c;
    }
    flush();
    return parts;
}

// This chooses a class for a sense from a record without one. Example: marked {Noun, Adjective},
// sense "dělat", knownVerb false. It looks like an infinitive, but nothing says verb and marked is
// not empty. It is not an adjective, and Noun is marked, so the result is Noun. Czech→English
// senses only take the class when exactly one is marked.
PartOfSpeech PlaceUnmarked(const Sense& sense, const std::vector<PartOfSpeech>& marked,
                           const MergeHints& hints, Direction direction) {
    const auto has = [&](PartOfSpeech pos) {
        return std::find(marked.begin(), marked.end(), pos) != marked.end();
    };
    if (direction == Direction::EnglishCzech) {
        // A Czech infinitive is a verb unless the records say the headword
        // is something else and nothing says it is a verb.
        if (LooksLikeCzechInfinitive(sense.text) &&
            (hints.knownVerb || has(PartOfSpeech::Verb) || marked.empty()))
            return PartOfSpeech::Verb;
        if (LooksLikeCzechAdjective(sense.text))
            return has(PartOfSpeech::Adjective) ? PartOfSpeech::Adjective : PartOfSpeech::Unmarked;
        if (has(PartOfSpeech::Noun))
            return PartOfSpeech::Noun;
    }
    return marked.size() == 1 ? marked.front() : PartOfSpeech::Unmarked;
}

// Senses are compared without case. A duplicate adds its missing labels to the first one and fills
// its note only if that note is empty; the first spelling is kept.
void AddSense(std::vector<Sense>& senses, const Sense& sense) {
    const std::string key = Lowercase(sense.text);
    for (Sense& existing : senses) {
        if (Lowercase(existing.text) != key)
            continue;
        for (const std::string& label : sense.labels)
            if (std::find(existing.labels.begin(), existing.labels.end(), label) == existing.labels.end())
                existing.labels.push_back(label);
        if (existing.note.empty())
            existing.note = sense.note;
        return;
    }
    senses.push_back(sense);
}

} // namespace

// The first matching ending decides. The length check is in bytes and keeps a bare ending such as
// "at" from counting as a verb.
bool LooksLikeCzechInfinitive(const std::string& text) {
    const std::string word = FirstWord(text);
    // Not the old "-ti", "-ci": plural nouns end so too ("děti", "kosti").
    for (const char* ending : {"ovat", "at", "át", "et", "ět", "ít", "it", "ýt", "ut", "out", "ct",
                               "ést", "íst", "úst", "ást"})
        if (word.ends_with(ending) && word.size() > std::string_view(ending).size())
            return !word.ends_with("ost") && !word.ends_with("ství");
    return false;
}

bool LooksLikeCzechAdjective(const std::string& text) {
    const std::string word = FirstWord(text);
    // The length is in bytes, and "ý" takes two. "nový" (5 bytes) counts as an adjective; "ný" (3
    // bytes) does not.
    return word.size() > 3 && (word.ends_with("ý") || word.ends_with("ní") || word.ends_with("cí") ||
                               word.ends_with("ký"));
}

Entry MergeRecords(Direction direction, const std::vector<ParsedRecord>& allRecords,
                   const MergeHints& hints) {
    // A copy is made because DropNoise edits the records, and only English→Czech records are
    // filtered.
    std::vector<ParsedRecord> records = allRecords;
    if (direction == Direction::EnglishCzech)
        DropNoise(direction, records, hints.spelling);
    Entry entry;
    entry.direction = direction;
    std::vector<PartOfSpeech> marked;
    // The headword comes from the first record, the pronunciation from the first record whose
    // converted transcription is not empty. marked lists each explicit class once, in order of
    // appearance.
    for (const ParsedRecord& record : records) {
        if (entry.headword.empty())
            entry.headword = record.headword;
        if (entry.pronunciation.empty())
            entry.pronunciation = StressBeforeSyllable(record.pronunciation);
        if (record.partOfSpeech != PartOfSpeech::Unmarked &&
            std::find(marked.begin(), marked.end(), record.partOfSpeech) == marked.end())
            marked.push_back(record.partOfSpeech);
    }
    // A capitalised spelling is kept only when every record has it ("A" the
    // letter beside "a" the article reads as "a").
    for (const ParsedRecord& record : records)
        if (record.headword != entry.headword && Lowercase(record.headword) == Lowercase(entry.headword))
            entry.headword = Lowercase(entry.headword);

    // Each sense of a classed record goes to that class. A sense of an unclassed record goes to
    // the class PlaceUnmarked picks, and duplicates merge within a class.
    std::map<PartOfSpeech, std::vector<Sense>> groups;
    for (const ParsedRecord& record : records) {
        for (const Sense& sense : record.senses) {
            const PartOfSpeech pos = record.partOfSpeech != PartOfSpeech::Unmarked
                                         ? record.partOfSpeech
                                         : PlaceUnmarked(sense, marked, hints, direction);
            AddSense(groups[pos], sense);
        }
    }

    const std::vector<std::string> leading = SplitMeanings(hints.leadingMeanings);
    std::size_t leadCount = 0;
    // The table's meanings go first, in the table's order. One already among the verbs is moved
    // forward with its labels; a missing one is added as a bare sense; a repeat is skipped.
    // groups[Verb] creates the verb group if there was none.
    if (!leading.empty()) {
        std::vector<Sense>& verbs = groups[PartOfSpeech::Verb];
        std::vector<Sense> front;
        for (const std::string& meaning : leading) {
            const auto same = [&](const Sense& s) { return Lowercase(s.text) == Lowercase(meaning); };
            const auto it = std::find_if(verbs.begin(), verbs.end(), same);
            if (it != verbs.end()) {
                front.push_back(*it);
                verbs.erase(it);
            } else if (std::none_of(front.begin(), front.end(), same)) {
                front.push_back(Sense{meaning, {}, {}});
            }
        }
        // Unmarked senses the table names are verbs as well.
        if (auto unmarked = groups.find(PartOfSpeech::Unmarked); unmarked != groups.end()) {
            std::erase_if(unmarked->second, [&](const Sense& s) {
                return std::any_of(front.begin(), front.end(),
                                   [&](const Sense& f) { return Lowercase(f.text) == Lowercase(s.text); });
            });
        }
        // leadCount counts these front senses, so the sort below leaves them in the table's order.
        verbs.insert(verbs.begin(), front.begin(), front.end());
        leadCount = front.size();
    }

    for (auto& [pos, senses] : groups) {
        // The table's meanings keep their lead; then plain senses before
        // those of a special field, shorter (everyday) words first.
        const std::size_t fixed = pos == PartOfSpeech::Verb ? leadCount : 0;
        // Czech -> English keeps the order of its records: the small Czech
        // dictionary's own ones come first.
        if (direction == Direction::EnglishCzech)
        std::stable_sort(senses.begin() + static_cast<std::ptrdiff_t>(fixed), senses.end(),
                         [](const Sense& a, const Sense& b) {
                             // Senses without labels come before labelled ones, then shorter
                             // before longer. "jít" (3) ranks before "chodit" (6), and stable_sort
                             // keeps equal ones in record order.
                             if (a.labels.empty() != b.labels.empty())
                                 return a.labels.empty();
                             return CodePoints(a.text) < CodePoints(b.text);
                         });
        // Empty groups, such as an Unmarked group emptied by the erase above, are not added.
        if (!senses.empty())
            entry.groups.push_back({pos, std::move(senses)});
    }
    // The groups are ordered by rank: Verb first only when verbFirst is set, then the other
    // classes, then Unmarked last. Within a rank, more senses come first, and ties keep the map's
    // order by class value.
    std::stable_sort(entry.groups.begin(), entry.groups.end(), [&](const SenseGroup& a, const SenseGroup& b) {
        const auto rank = [&](const SenseGroup& g) {
            if (g.partOfSpeech == PartOfSpeech::Unmarked)
                return 2;
            return (hints.verbFirst && g.partOfSpeech == PartOfSpeech::Verb) ? 0 : 1;
        };
        if (rank(a) != rank(b))
            return rank(a) < rank(b);
        return a.senses.size() > b.senses.size();
    });
    return entry;
}

} // namespace dict
