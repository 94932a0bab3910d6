// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "VerbGuide.h"

#include "TolvexWrappers.h"

#include <algorithm>
#include <array>
#include <cstdlib>

// Built by CMake from the verb library's list of known verbs and from
// conjugation/data/ (VerbGuideData.cpp.in).
extern const char kKnownVerbsText[];
extern const char kModalVerbsText[];
extern const char kEmptyFieldsText[];

namespace VerbGuide {
namespace {

constexpr std::string_view kModalClass = "Způsobové";
constexpr std::string_view kUnknownVerb = " není známé sloveso — tvary podle pravidel";
constexpr std::string_view kDidYouMean = "Mysleli jste ";
constexpr std::string_view kCzechVerb = " je české sloveso, anglicky ";
constexpr std::string_view kKnownVerbsSection = "[known-verbs]";

// Columns of the verb library's irregular verbs table.
constexpr int kInfinitiveColumn = 0;
constexpr int kPastColumn = 1;
constexpr int kParticipleColumn = 2;
constexpr int kMeaningColumn = 4;

// The tenses by what they hold, for the reasons of empty fields; a passive
// continuous tense counts as passive.
constexpr std::array<Tense, 7> kPassiveTenses = {
    Tense::PastSimplePassive,    Tense::PastContinuousPassive,    Tense::PastPerfectPassive,
    Tense::PresentSimplePassive, Tense::PresentContinuousPassive, Tense::PresentPerfectPassive,
    Tense::FutureSimplePassive,
};
constexpr std::array<Tense, 6> kContinuousTenses = {
    Tense::PastContinuous,           Tense::PastPerfectContinuous, Tense::PresentContinuous,
    Tense::PresentPerfectContinuous, Tense::FutureContinuous,      Tense::FuturePerfectContinuous,
};

// Only spaces and tabs are trimmed; an all-blank text gives an empty view instead of a substring
// from npos.
std::string_view Trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Without a blank, find_first_of gives npos and the whole trimmed text is the word.
std::string_view FirstWord(std::string_view s) {
    s = Trimmed(s);
    return s.substr(0, s.find_first_of(" \t"));
}

// The data lines of a list: no comments, no empty lines, "|" columns trimmed.
std::vector<std::vector<std::string>> Lines(std::string_view text) {
    // A line without "|" is one column, and "a||b" gives three with an empty middle one, so every
    // kept line has at least one column.
    std::vector<std::vector<std::string>> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        line = Trimmed(line);
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string> columns;
        while (true) {
            const std::size_t bar = line.find('|');
            columns.emplace_back(Trimmed(line.substr(0, bar)));
            if (bar == std::string_view::npos)
                break;
            line = line.substr(bar + 1);
        }
        lines.push_back(std::move(columns));
    }
    return lines;
}

const std::vector<std::string>& KnownVerbs() {
    // The list is sorted once so that CaseForConjugation and IsKnownVerb can use binary_search.
    // Only the words after the "[known-verbs]" header count; they are split on any blank or line
    // end and end at the next word starting with "[". Without the header, the whole text is read.
    static const std::vector<std::string> verbs = [] {
        std::vector<std::string> list;
        std::string_view text(kKnownVerbsText);
        const std::size_t section = text.find(kKnownVerbsSection);
        if (section != std::string_view::npos)
            text = text.substr(section + kKnownVerbsSection.size());
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t start = text.find_first_not_of(" \t\r\n", at);
            if (start == std::string_view::npos || text[start] == '[')
                break;
            // The last word may end the text with no blank after it; find_first_of then gives npos
            // and min takes the text's end.
            const std::size_t end = std::min(text.find_first_of(" \t\r\n", start), text.size());
            list.emplace_back(text.substr(start, end - start));
            at = end;
        }
        std::sort(list.begin(), list.end());
        return list;
    }();
    return verbs;
}

const std::vector<ModalVerb>& Modals() {
    static const std::vector<ModalVerb> modals = [] {
        std::vector<ModalVerb> list;
        for (auto& columns : Lines(kModalVerbsText))
            if (!columns[0].empty())
                list.push_back({columns[0], columns.size() > 1 ? columns[1] : std::string()});
        return list;
    }();
    return modals;
}

struct ReasonLine {
    std::string verbKind;
    std::string fieldKind;
    FieldReason reason;
};

const std::vector<ReasonLine>& ReasonLines() {
    static const std::vector<ReasonLine> reasons = [] {
        std::vector<ReasonLine> list;
        // Lines with any other number of columns are dropped.
        for (auto& columns : Lines(kEmptyFieldsText))
            if (columns.size() == 4)
                list.push_back({columns[0], columns[1], {columns[2], columns[3]}});
        return list;
    }();
    return reasons;
}

bool IsAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

// Optimal string alignment distance (an edit is an insertion, a deletion, a
// change or a swap of neighbours), given up beyond limit.
int Distance(std::string_view a, std::string_view b, int limit) {
    // Only three rows are kept: before (row i - 2), previous and current. A length difference
    // above limit already proves the distance too large. E.g. "recieve" against "receive" is 1, a
    // single swap of neighbours.
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    if (std::abs(n - m) > limit)
        return limit + 1;
    std::vector<int> before(m + 1), previous(m + 1), current(m + 1);
    for (int j = 0; j <= m; ++j)
        previous[j] = j;
    for (int i = 1; i <= n; ++i) {
        current[0] = i;
        int best = current[0];
        for (int j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            // A swap of two neighbours counts as one edit taken from two rows back, which is why
            // before is kept.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                current[j] = std::min(current[j], before[j - 2] + 1);
            best = std::min(best, current[j]);
        }
        // The search gives up as soon as no cell of the row is within limit, returning limit + 1
        // as the length check does.
        if (best > limit)
            return limit + 1;
        // The rows rotate: previous becomes before, current becomes previous, and the oldest row
        // is reused as the next current.
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[m];
}

// "ležet" from "ležet, lehnout si": the first meaning of the table's column.
std::string FirstMeaning(std::string_view meaning) {
    return std::string(Trimmed(meaning.substr(0, meaning.find_first_of(",;("))));
}

// "ležet: lay, lain; lhát: lied" for a verb the irregular table lists more
// than once with different meanings; empty otherwise.
std::string MeaningsOfVerbsWrittenAlike(std::string_view verb) {
    struct Row {
        std::string meaning, past, participle;
    };
    std::vector<Row> rows;
    // The library is asked for every row's infinitive on each call; the cells come back in UTF-8,
    // so they compare with the verb directly.
    const int count = Tolvex::GetIrregularCount();
    for (int r = 1; r <= count; ++r) // rows count from 1
        if (Tolvex::GetIrregularCell(r, kInfinitiveColumn) == verb)
            rows.push_back({FirstMeaning(Tolvex::GetIrregularCell(r, kMeaningColumn)),
                            Tolvex::GetIrregularCell(r, kPastColumn),
                            Tolvex::GetIrregularCell(r, kParticipleColumn)});
    if (rows.size() < 2)
        return {};
    std::string line;
    for (const Row& row : rows) {
        if (!line.empty())
            line += "; ";
        line += row.meaning + ": " + row.past;
        // A participle equal to the past is written once, as "lied" is in the example above.
        if (row.participle != row.past)
            line += ", " + row.participle;
    }
    return line;
}

const FieldReason* ReasonFor(std::string_view verbKind, ConjugationField field) {
    std::string_view fieldKind = "other";
    // A field that names a form rather than a tense is always "other".
    const auto among = [&field](const auto& tenses) {
        return !field.form && std::find(tenses.begin(), tenses.end(), field.tense) != tenses.end();
    };
    if (among(kPassiveTenses))
        fieldKind = "passive";
    else if (among(kContinuousTenses))
        fieldKind = "continuous";
    // The first line matching both kinds wins; nullptr means the field has no listed reason.
    for (const ReasonLine& line : ReasonLines())
        if (line.verbKind == verbKind && line.fieldKind == fieldKind)
            return &line.reason;
    return nullptr;
}

} // namespace

std::string CaseForConjugation(std::string_view typed) {
    const std::string_view word = Trimmed(typed);
    // A word with a capital is kept exactly as typed only when the known-verbs list has that
    // spelling. Otherwise each ASCII capital is lowered, so "Walk" becomes "walk" unless "Walk" is
    // listed; other bytes, Czech letters included, stay.
    if (std::any_of(word.begin(), word.end(), IsAsciiUpper) &&
        std::binary_search(KnownVerbs().begin(), KnownVerbs().end(), std::string(word)))
        return std::string(typed);
    std::string lowered(typed);
    for (char& c : lowered)
        if (IsAsciiUpper(c))
            c = static_cast<char>(c - 'A' + 'a');
    return lowered;
}

bool IsKnownVerb(std::string_view verb) {
    // Only the first word counts, so "give up" is known when "give" is; a modal counts even when
    // the list lacks it.
    const std::string word(FirstWord(verb));
    return FindModal(word) || std::binary_search(KnownVerbs().begin(), KnownVerbs().end(), word);
}

std::string NearestKnownVerb(std::string_view typed) {
    const std::string_view word = Trimmed(typed);
    // Words under three bytes get no suggestion; up to five bytes one edit is allowed, and from
    // six bytes two.
    if (word.size() < 3)
        return {};
    const int limit = word.size() >= 6 ? 2 : 1;
    std::string nearest;
    int best = limit + 1;
    for (const std::string& verb : KnownVerbs()) {
        // Limiting each comparison to best - 1 lets it give up once it cannot beat the best so
        // far. d > 0 skips the word itself, and on a tie the first verb in sorted order stays.
        const int d = Distance(word, verb, std::min(limit, best - 1));
        if (d < best && d > 0) {
            best = d;
            nearest = verb;
        }
    }
    return nearest;
}

const ModalVerb* FindModal(std::string_view verb) {
    const std::string_view word = Trimmed(verb);
    for (const ModalVerb& modal : Modals())
        if (modal.verb == word)
            return &modal;
    return nullptr;
}

bool LooksCzech(std::string_view word) {
    word = Trimmed(word);
    // Any byte of a two-byte UTF-8 letter of Latin Extended (č, ř, ž, ě, ů)
    // or of Latin-1 (á, é, í, ó, ú, ý) makes it Czech rather than English.
    for (unsigned char c : word)
        if (c == 0xC3 || c == 0xC4 || c == 0xC5)
            return true;
    // Without such a byte, shorter words never count as Czech; the endings below are tested on the
    // last two bytes only.
    if (word.size() < 3)
        return false;
    const std::string_view vowels = "aeiouy";
    const char last = word.back();
    const char beforeLast = word[word.size() - 2];
    if (last == 't' && vowels.find(beforeLast) != std::string_view::npos)
        return true; // pracovat, dělat, prosit, vidět, tisknout
    return word.ends_with("ci"); // moci, říci
}

Result<PageConjugation> ConjugateForPage(std::string_view typed, const CzechVerbLookup& czech) {
    const std::string cased = CaseForConjugation(typed);
    const std::string_view word = Trimmed(cased);

    // A Czech verb: its English verb from the dictionary, conjugated.
    std::vector<std::string> english;
    // The dictionary is asked only when it is given, and only for a single word that is no known
    // verb (modals included) and looks Czech; its first English verb is then conjugated instead of
    // the input.
    if (czech && !word.empty() && word.find(' ') == std::string_view::npos && !IsKnownVerb(word) &&
        LooksCzech(word))
        english = czech(std::string(word));

    Result<Conjugation> conjugated = Conjugate(english.empty() ? std::string_view(cased) : english.front());
    // A failed conjugation returns its error with no remarks.
    if (!conjugated)
        return Failure{conjugated.error()};
    PageConjugation page{std::move(*conjugated), {}, {}};
    Conjugation& c = page.c;
    // The base verb Conjugate found, or the trimmed input when it found none, is the verb every
    // check below is about.
    const std::string verb(c.base.empty() ? Trimmed(c.typed) : std::string_view(c.base));

    if (!english.empty()) {
        std::string line(word);
        line += kCzechVerb;
        // All dictionary answers are listed after kCzechVerb, separated by commas.
        for (std::size_t i = 0; i < english.size(); ++i)
            line += (i > 0 ? ", " : "") + english[i];
        page.remarks.push_back(std::move(line));
        // The input keeps the Czech verb; the fields show the English one's
        // forms, named by the line above.
        c.typed.assign(word);
    } else if (!IsKnownVerb(verb)) {
        // The unknown-verb remark, and a suggestion when a known verb lies within one or two
        // edits, come only when the verb did not come from the dictionary.
        page.remarks.push_back(std::string(Trimmed(verb)).append(kUnknownVerb));
        if (std::string nearest = NearestKnownVerb(verb); !nearest.empty())
            page.remarks.push_back(std::string(kDidYouMean).append(nearest).append("?"));
    }
    // Two verbs written alike are both irregular (lie: lay, lied).
    if (std::string meanings = c.verbClass == 1 ? MeaningsOfVerbsWrittenAlike(verb) : std::string();
        !meanings.empty())
        page.remarks.push_back(std::move(meanings));

    // The verb kind picks the rows of the empty-field reasons: "modal", "be", or "verb" for every
    // other verb.
    std::string_view verbKind = "verb";
    if (const ModalVerb* modal = FindModal(verb)) {
        verbKind = "modal";
        c.classTextSet = true;
        c.classText.assign(kModalClass);
        c.presentInfinitive = modal->standIn;
    } else if (verb == "be") {
        verbKind = "be";
    }
    // kConjugationFields and page.reasons share the index. Each empty field gets the first reason
    // listed for its verb kind and field kind; the others keep the default.
    for (std::size_t i = 0; i < kConjugationFields.size(); ++i)
        if (c[kConjugationFields[i]].empty())
            if (const FieldReason* reason = ReasonFor(verbKind, kConjugationFields[i]))
                page.reasons[i] = *reason;
    return page;
}

} // namespace VerbGuide
