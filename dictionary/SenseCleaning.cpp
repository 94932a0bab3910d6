// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "SenseCleaning.h"

#include "RecordParser.h"
#include "Utf8Text.h"

#include <algorithm>
#include <cctype>
#include <map>

extern const char kSenseCleaningText[];

namespace dict {
namespace {

struct FieldRemark {
    std::string remark; // "(botanika, zoologie)" without the brackets
    std::string label;
};

struct CleaningData {
    std::map<std::string, std::string, std::less<>> joined;
    std::vector<std::string> economics; // word beginnings
    std::vector<std::string> ecology;
    std::vector<FieldRemark> fields;
    std::vector<std::string> pastForms; // English past tenses among the headwords
    std::vector<std::pair<std::string, std::string>> plainMeanings; // headword, sense
};

CleaningData ParseData(std::string_view text) {
    CleaningData data;
    std::string section;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string line = NormalizeSpaces(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const std::size_t bar = line.find('|');
        if (section == "joined" && bar != std::string_view::npos) {
            data.joined.emplace(NormalizeSpaces(line.substr(0, bar)), NormalizeSpaces(line.substr(bar + 1)));
        } else if (section == "plain meanings" && bar != std::string_view::npos) {
            data.plainMeanings.emplace_back(NormalizeSpaces(line.substr(0, bar)), NormalizeSpaces(line.substr(bar + 1)));
        } else if (section == "fields" && bar != std::string_view::npos) {
            data.fields.push_back({NormalizeSpaces(line.substr(0, bar)), NormalizeSpaces(line.substr(bar + 1))});
        } else if (section == "economics" || section == "ecology" || section == "past forms") {
            std::vector<std::string>& stems = section == "economics" ? data.economics
                                              : section == "ecology" ? data.ecology
                                                                     : data.pastForms;
            for (std::size_t start = 0; start < line.size();) {
                const std::size_t space = std::min(line.find(' ', start), line.size());
                stems.push_back(line.substr(start, space - start));
                start = space + 1;
            }
        }
    }
    return data;
}

const CleaningData& Data() {
    static const CleaningData data = ParseData(kSenseCleaningText);
    return data;
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// A letter of a word: ASCII letters and every byte of a multi-byte UTF-8
// character (the data's non-ASCII characters are letters with diacritics).
bool IsWordByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalpha(u) != 0 || u >= 0x80;
}

// "1.hrubý produkt, 2. zbožové praktiky" -> "hrubý produkt, zbožové
// praktiky": a number of one or two digits with a full stop, at the start or
// after a comma or semicolon, before a word. Ordinals inside the text
// ("svátek 1. máje", "(1. krok ...)") stay.
std::string DropSenseNumbers(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t back = out.size();
        while (back > 0 && out[back - 1] == ' ')
            --back;
        const bool listStart = back == 0 || out[back - 1] == ',' || out[back - 1] == ';';
        if (listStart && IsAsciiDigit(text[i])) {
            std::size_t j = i;
            while (j < text.size() && IsAsciiDigit(text[j]) && j - i < 3)
                ++j;
            if (j - i <= 2 && j < text.size() && text[j] == '.') {
                std::size_t k = j + 1;
                while (k < text.size() && text[k] == ' ')
                    ++k;
                if (k < text.size() && IsWordByte(text[k])) {
                    if (back > 0 && out.size() == back)
                        out += ' '; // "x,2.y" -> "x, y"
                    i = k;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

// The bracket closing the one at `open`, or npos.
std::size_t Closing(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && --depth == 0)
            return i;
    }
    return std::string_view::npos;
}

// "hrst ((něčeho))" -> "hrst (něčeho)": a bracket that holds nothing but
// another bracket. Nested remarks ("(jméno hvězdy (arab.))") stay.
std::string DropDoubledBrackets(std::string text) {
    for (std::size_t open = text.find("(("); open != std::string::npos; open = text.find("((", open + 1)) {
        const std::size_t outer = Closing(text, open);
        const std::size_t inner = Closing(text, open + 1);
        if (outer == std::string::npos || inner == std::string::npos || inner + 1 != outer)
            continue;
        text.erase(outer, 1);
        text.erase(open, 1);
    }
    return text;
}

std::string SplitJoinedWords(std::string_view text) {
    const auto& joined = Data().joined;
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsWordByte(text[i])) {
            out += text[i++];
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && IsWordByte(text[j]))
            ++j;
        const std::string_view word = text.substr(i, j - i);
        const auto it = joined.find(Lowercase(word));
        out += it != joined.end() ? std::string_view(it->second) : word;
        i = j;
    }
    return out;
}

bool HasWordStartingWith(const std::string& lower, const std::vector<std::string>& stems) {
    for (const std::string& stem : stems) {
        for (std::size_t at = lower.find(stem); at != std::string::npos; at = lower.find(stem, at + 1))
            if (at == 0 || !IsWordByte(lower[at - 1]))
                return true;
    }
    return false;
}

bool IsLowerCase(const std::string& text) {
    return Lowercase(text) == text;
}

// Whether a capitalised record beside lower-case ones is another word: an
// acronym ("GOES", "CAT"), a chemical symbol ("Be", "He", "mA") or a record
// whose senses describe rather than translate.
bool IsOtherWordInCapitals(const ParsedRecord& record) {
    const std::string& h = record.headword;
    std::size_t letters = 0;
    std::size_t upper = 0;
    for (char c : h) {
        if (std::isalpha(static_cast<unsigned char>(c)) != 0)
            ++letters;
        if (std::isupper(static_cast<unsigned char>(c)) != 0)
            ++upper;
    }
    if (letters >= 2 && upper == letters)
        return true; // acronym
    if (h.size() == 2 && letters == 2 && upper == 1)
        return true; // symbol
    // "Beryllium (Vdechování prachu ...)": the name itself with a long
    // remark; or a description many words long, or a sentence.
    return std::any_of(record.senses.begin(), record.senses.end(), [&](const Sense& s) {
        const std::size_t open = s.text.find(" (");
        const std::string_view name = std::string_view(s.text).substr(0, open);
        const std::string_view remark =
            open == std::string::npos ? std::string_view() : std::string_view(s.text).substr(open);
        const auto words = [](std::string_view t) { return std::count(t.begin(), t.end(), ' ') + 1; };
        return (Lowercase(name) == Lowercase(h) && words(remark) > 4) || words(name) >= 8 ||
               (s.text.ends_with(".") && words(s.text) >= 5);
    });
}

// "stará" beside "starý", "staré" beside "starý": a feminine or neuter form
// of an adjective whose masculine is there too.
std::string MasculineOfAdjective(const std::string& text) {
    for (const char* ending : {"á", "é"})
        if (text.ends_with(ending) && text.size() > 4 && text.find(' ') == std::string::npos)
            return text.substr(0, text.size() - std::string_view(ending).size()) + "ý";
    return {};
}

} // namespace

std::string CleanSenseText(std::string_view text) {
    std::string out = DropSenseNumbers(text);
    if (out.find("((") != std::string::npos)
        out = DropDoubledBrackets(std::move(out));
    return SplitJoinedWords(out);
}

std::string EcoLabel(std::string& senseText) {
    const CleaningData& data = Data();
    for (const FieldRemark& field : data.fields) {
        const std::string remark = " (" + field.remark + ")";
        if (senseText.ends_with(remark)) {
            senseText.erase(senseText.size() - remark.size());
            return field.label;
        }
    }
    // The words themselves, not a definition in brackets after them.
    const std::string lower = Lowercase(senseText.substr(0, senseText.find(" (")));
    if (HasWordStartingWith(lower, data.economics))
        return "ekonomie";
    if (HasWordStartingWith(lower, data.ecology))
        return "ekologie";
    return {};
}

bool IsPlainMeaning(std::string_view headword, std::string_view sense) {
    const auto& plain = Data().plainMeanings;
    const std::string key = Lowercase(headword);
    return std::any_of(plain.begin(), plain.end(),
                       [&](const auto& p) { return p.first == key && p.second == sense; });
}

bool IsCommandRecord(const ParsedRecord& record) {
    return record.headword.find('!') != std::string::npos;
}

bool IsOneWordCommand(const ParsedRecord& record) {
    const std::string_view first = std::string_view(record.headword).substr(0, record.headword.find(' '));
    return first.ends_with("!");
}

std::string CleanNote(std::string_view note) {
    // The page puts a note in brackets itself: "(mít na mysli)" would read
    // "myslit ((mít na mysli))".
    if (note.size() > 2 && note.front() == '(' && Closing(note, 0) == note.size() - 1)
        note = note.substr(1, note.size() - 2);
    return std::string(note);
}

bool IsCommandSense(const ParsedRecord& record, const Sense& sense) {
    if (!sense.text.ends_with("!") || record.headword.find(' ') != std::string::npos)
        return false;
    if (record.partOfSpeech == PartOfSpeech::Verb)
        return true;
    // "tlačte!", "pojďte!": the plural imperative.
    const std::string first = sense.text.substr(0, sense.text.find_first_of(" !"));
    return first.ends_with("te") && first.size() > 3;
}

std::vector<std::string> InfinitivesOfParticiple(std::string_view text) {
    std::string_view word = text;
    std::string_view reflexive;
    if (word.ends_with(" se") || word.ends_with(" si")) {
        reflexive = word.substr(word.size() - 3);
        word.remove_suffix(3);
    }
    if (word.find(' ') != std::string_view::npos || word.size() < 4)
        return {};
    // The l-participle in any gender and number: -l, -la, -lo, -li, -ly.
    std::string_view stem;
    for (const char* ending : {"la", "lo", "li", "ly", "l"}) {
        if (word.ends_with(ending)) {
            stem = word.substr(0, word.size() - std::string_view(ending).size());
            break;
        }
    }
    if (stem.empty())
        return {};
    // The stem ends in a vowel ("umísti-", "zdá-", "vyvinu-").
    static constexpr std::string_view kVowels[] = {"a", "e", "i", "o", "u", "y", "á", "é", "í", "ý", "ě"};
    if (std::none_of(std::begin(kVowels), std::end(kVowels), [&](std::string_view v) { return stem.ends_with(v); }))
        return {};
    std::vector<std::string> found;
    found.push_back(std::string(stem) + "t" + std::string(reflexive));
    if (stem.ends_with("nu")) // vyvinul -> vyvinout
        found.push_back(std::string(stem.substr(0, stem.size() - 1)) + "out" + std::string(reflexive));
    return found;
}

bool IsEnglishPastForm(const std::string& headword) {
    const std::string lower = Lowercase(headword);
    const auto& listed = Data().pastForms;
    return lower.ends_with("ed") || std::find(listed.begin(), listed.end(), lower) != listed.end();
}

void DropNoise(Direction direction, std::vector<ParsedRecord>& records, std::string_view spelling) {
    // A one-word command ("eat!", "boy!") gives way to plain records; a
    // phrase's ("come in! -> dále") stays, after them, so that the headword
    // comes from a plain record.
    if (std::any_of(records.begin(), records.end(), [](const ParsedRecord& r) { return !IsCommandRecord(r); })) {
        std::erase_if(records, [](const ParsedRecord& r) { return IsOneWordCommand(r); });
        std::stable_partition(records.begin(), records.end(),
                              [](const ParsedRecord& r) { return !IsCommandRecord(r); });
    }
    // Another word spelt in capitals ("Be", "GOES") beside the lower-case one.
    if (std::any_of(records.begin(), records.end(), [](const ParsedRecord& r) { return IsLowerCase(r.headword); }))
        std::erase_if(records, [&](const ParsedRecord& r) {
            return !IsLowerCase(r.headword) && r.headword != spelling && IsOtherWordInCapitals(r);
        });
    for (ParsedRecord& record : records)
        std::erase_if(record.senses, [&](const Sense& s) { return IsCommandSense(record, s); });
    if (direction != Direction::EnglishCzech)
        return;
    // Inflected forms whose dictionary form is a sense of the word too; a
    // past tense ("hid -> skryl") keeps its participles.
    std::vector<std::string> texts;
    for (const ParsedRecord& record : records)
        for (const Sense& sense : record.senses)
            texts.push_back(Lowercase(sense.text));
    const auto present = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    for (ParsedRecord& record : records) {
        const bool past = IsEnglishPastForm(record.headword);
        std::erase_if(record.senses, [&](const Sense& s) {
            const std::string lower = Lowercase(s.text);
            const std::vector<std::string> infinitives = past ? std::vector<std::string>()
                                                               : InfinitivesOfParticiple(lower);
            if (std::any_of(infinitives.begin(), infinitives.end(), present))
                return true;
            // Only where the record says adjective: "pork -> vepřové" is a
            // noun beside the adjective "vepřový".
            if (record.partOfSpeech != PartOfSpeech::Adjective)
                return false;
            const std::string masculine = MasculineOfAdjective(lower);
            return !masculine.empty() && present(masculine);
        });
    }
    std::erase_if(records, [](const ParsedRecord& r) { return r.senses.empty(); });
}

} // namespace dict
