// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "ReviewedData.h"

#include "Utf8Text.h"

#include <algorithm>

// Built by CMake from the data files (ReviewedDataText.cpp.in).
extern const char kCoreEnglishCzechText[];
extern const char kCoreCzechEnglishText[];
extern const char kEnglishFrequencyText[];
extern const char kCzechFrequencyText[];
extern const char kCzechFormsText[];
extern const char kAllowedStemsText[];

namespace dict {
namespace {

// The lines of a data file without comments, empty lines and line ends.
std::vector<std::string_view> DataLines(std::string_view text) {
    // A line's CR is removed before the checks, so a line holding only "\r" counts as empty. Only
    // lines starting with '#' are comments; a '#' later in a line is kept.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty() && line.front() != '#')
            lines.push_back(line);
    }
    return lines;
}

// Always gives at least one field. A trailing tab gives an empty last field, and "a\tb" gives "a"
// and "b".
std::vector<std::string_view> TabFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return fields;
        line.remove_prefix(tab + 1);
    }
}

// Lets PlausibleStem count and cut by letters rather than bytes. Utf8Of turns such a cut back into
// text.
std::u32string CodePointsOf(std::string_view text) {
    std::u32string out;
    for (std::size_t pos = 0; pos < text.size();)
        out += NextCodePoint(text, pos);
    return out;
}

std::string Utf8Of(std::u32string_view text) {
    std::string out;
    for (char32_t cp : text)
        AppendUtf8(out, cp);
    return out;
}

bool FunctionClass(PartOfSpeech pos) {
    return pos == PartOfSpeech::Article || pos == PartOfSpeech::Pronoun ||
           pos == PartOfSpeech::Preposition || pos == PartOfSpeech::Conjunction ||
           pos == PartOfSpeech::Particle;
}

} // namespace

// A word's rank is its position among the distinct words, so the first word has rank 0.
WordFrequency WordFrequency::Parse(std::string_view text) {
    WordFrequency list;
    std::string own;
    own.reserve(text.size());
    for (std::string_view line : DataLines(text)) {
        // The lists are written in lower case without spaces: those lines
        // are taken as they are.
        if (std::all_of(line.begin(), line.end(),
                        [](unsigned char c) { return c > ' ' && (c < 'A' || c > 'Z'); }))
            own += line;
        else
            own += Lowercase(NormalizeSpaces(line));
        own += '\n';
    }
    // The map keys and m_words are views into this string. Sharing it through a const shared
    // pointer keeps them valid when the list is copied or moved.
    list.m_text = std::make_shared<const std::string>(std::move(own));
    const std::string_view all = *list.m_text;
    list.m_ranks.reserve(all.size() / 6);
    // Every line of the built text ends in '\n', so find always finds one here and at moves past
    // it.
    for (std::size_t at = 0; at < all.size();) {
        const std::size_t end = all.find('\n', at);
        const std::string_view word = all.substr(at, end - at);
        at = end + 1;
        // try_emplace keeps the first rank of a repeated word, and only new words are appended. So
        // m_words[rank] is the word with that rank.
        if (!word.empty() && list.m_ranks.try_emplace(word, list.m_words.size()).second)
            list.m_words.push_back(word);
    }
    return list;
}

std::size_t WordFrequency::Rank(std::string_view word) const {
    const auto it = m_ranks.find(Lowercase(word));
    return it == m_ranks.end() ? kUnranked : it->second;
}

// Only the first word is the verb; the rest is added after each form, so "dát se" gives "dal se"
// and so on. Each matching rule gives five forms, with the endings "", a, o, i and y.
std::vector<std::string> CzechPastForms(std::string_view infinitive) {
    const std::size_t space = infinitive.find(' ');
    const std::string verb(infinitive.substr(0, space));
    const std::string rest(space == std::string_view::npos ? std::string_view()
                                                           : infinitive.substr(space));
    struct Rule {
        std::string_view ending;
        std::string_view past;
    };
    // The longest ending first; "-át" makes "-al" (psal, dal) or "-ál" (hrál).
    static constexpr Rule kRules[] = {
        {"ovat", "oval"}, {"nout", "nul"}, {"át", "al"}, {"át", "ál"}, {"at", "al"},
        {"ět", "ěl"},     {"et", "el"},    {"ít", "il"}, {"it", "il"}, {"ýt", "yl"},
    };
    std::vector<std::string> forms;
    std::string_view matched;
    for (const Rule& rule : kRules) {
        // The verb must be longer than the ending, so a stem is left.
        if (!verb.ends_with(rule.ending) || verb.size() <= rule.ending.size())
            continue;
        // After a match, only rules with the same ending still apply. "pracovat" takes "oval" and
        // stops at the "at" rule, while "hrát" takes both "át" rules: hral... and hrál.
        if (!matched.empty() && matched != rule.ending)
            break;
        matched = rule.ending;
        const std::string stem =
            verb.substr(0, verb.size() - rule.ending.size()) + std::string(rule.past);
        for (const char* ending : {"", "a", "o", "i", "y"})
            forms.push_back(stem + ending + rest);
    }
    return forms;
}

ReviewedData ReviewedData::Parse(const ReviewedTexts& texts) {
    ReviewedData data;
    data.m_englishCore = CoreLexicon::Parse(texts.englishCore);
    data.m_czechCore = CoreLexicon::Parse(texts.czechCore);
    data.m_englishFrequency = WordFrequency::Parse(texts.englishFrequency);
    data.m_czechFrequency = WordFrequency::Parse(texts.czechFrequency);
    // Only lines with exactly two fields count, and a form equal to its lemma apart from case is
    // skipped. m_czechFormOrder keeps every pair in file order for CzechLemmas.
    for (std::string_view line : DataLines(texts.czechForms)) {
        const std::vector<std::string_view> fields = TabFields(line);
        if (fields.size() != 2)
            continue;
        const std::string form = Lowercase(NormalizeSpaces(fields[0]));
        const std::string lemma = NormalizeSpaces(fields[1]);
        if (form.empty() || lemma.empty() || form == Lowercase(lemma))
            continue;
        data.m_czechForms.emplace(form, lemma);
        data.m_czechFormOrder.emplace_back(form, lemma);
    }
    // Past forms are derived for every verb of the Czech core list and map, lower-cased, back to
    // its headword.
    for (const CoreLine& line : data.m_czechCore.lines()) {
        if (line.partOfSpeech != PartOfSpeech::Verb)
            continue;
        for (const std::string& form : CzechPastForms(line.headword)) {
            // A past form spelt like another core word ("dál" of "dát") is that word.
            if (!data.m_czechCore.Has(form))
                data.m_pastForms.emplace(Lowercase(form), line.headword);
        }
    }
    // The first field names the language, en or cs; the second is the form; an optional third is
    // the stem, empty when absent. Rows with an empty stem and a form ending in '-' serve as
    // allowed prefixes in PlausibleStem.
    for (std::string_view line : DataLines(texts.allowedStems)) {
        const std::vector<std::string_view> fields = TabFields(line);
        if (fields.size() < 2 || (fields[0] != "en" && fields[0] != "cs") || fields[1].empty())
            continue;
        data.m_allowed.push_back({fields[0] == "en" ? Language::English : Language::Czech,
                                  Lowercase(fields[1]),
                                  fields.size() > 2 ? Lowercase(fields[2]) : std::string()});
    }
    return data;
}

const ReviewedTexts& ReviewedData::BuiltInTexts() {
    // Built on the first call and kept for the program's lifetime.
    static const ReviewedTexts texts{kCoreEnglishCzechText, kCoreCzechEnglishText,
                                     kEnglishFrequencyText, kCzechFrequencyText,
                                     kCzechFormsText,       kAllowedStemsText};
    return texts;
}

const ReviewedData& ReviewedData::BuiltIn() {
    // Never freed: freeing tens of thousands of words at exit costs the
    // command line more than a look-up.
    static const ReviewedData* const data = new ReviewedData(Parse(BuiltInTexts()));
    return *data;
}

std::vector<std::string> ReviewedData::CzechLemmas(std::string_view form) const {
    const std::string key = Lowercase(NormalizeSpaces(form));
    std::vector<std::string> lemmas;
    // Skips a lemma equal, apart from case, to the form asked for, and keeps each lemma once.
    const auto add = [&](const std::string& lemma) {
        if (Lowercase(lemma) != key &&
            std::find(lemmas.begin(), lemmas.end(), lemma) == lemmas.end())
            lemmas.push_back(lemma);
    };
    // The contains check avoids walking the whole ordered list for a form that is not listed.
    // Listed lemmas come first, in file order.
    if (m_czechForms.contains(key))
        for (const auto& [listed, lemma] : m_czechFormOrder)
            if (listed == key)
                add(lemma);
    const auto [first, last] = m_pastForms.equal_range(key);
    std::vector<std::string> derived;
    for (auto it = first; it != last; ++it)
        derived.push_back(it->second);
    // Derived lemmas are sorted, so their order after the listed ones is alphabetical.
    std::sort(derived.begin(), derived.end());
    for (const std::string& lemma : derived)
        add(lemma);
    return lemmas;
}

bool ReviewedData::KnownCzech(std::string_view word) const {
    const std::string key = Lowercase(NormalizeSpaces(word));
    return m_czechForms.contains(key) || m_pastForms.contains(key) || m_czechCore.Has(key);
}

bool ReviewedData::PlausibleStem(Language language, std::string_view query,
                                 std::string_view stem) const {
    const std::string lowerQuery = Lowercase(query);
    const std::string lowerStem = Lowercase(stem);
    // An allow-list row matching language, lower-cased form and stem accepts the pair before any
    // other test.
    for (const Allowed& allowed : m_allowed)
        if (allowed.language == language && allowed.form == lowerQuery && allowed.stem == lowerStem)
            return true;
    // An empty stem, or one equal to the query, is never plausible.
    if (lowerStem.empty() || lowerQuery == lowerStem)
        return false;
    // A dropped prefix: the query past its first letters begins as the stem
    // does, the query itself does not (a root's vowel may change its length:
    // přepsat -> psát).
    const std::u32string q = CodePointsOf(LooseKey(lowerQuery));
    const std::u32string s = CodePointsOf(LooseKey(lowerStem));
    const std::size_t head = std::min<std::size_t>(3, s.size());
    for (std::size_t k = 1; k <= 4 && k < q.size(); ++k) {
        const std::u32string_view rest = std::u32string_view(q).substr(k);
        if (rest.size() < head || rest.substr(0, head) != std::u32string_view(s).substr(0, head) ||
            std::u32string_view(q).substr(0, head) == std::u32string_view(s).substr(0, head))
            continue;
        const std::string prefix = Utf8Of(CodePointsOf(lowerQuery).substr(0, k)) + "-";
        const bool formPrefix =
            std::any_of(m_allowed.begin(), m_allowed.end(), [&](const Allowed& a) {
                return a.language == language && a.stem.empty() && a.form == prefix;
            });
        if (!formPrefix)
            return false;
    }
    // A stem whose every core line is a function word is refused. A stem absent from the core list
    // passes this test.
    const std::vector<const CoreLine*> lines = Core(language).Find(lowerStem);
    if (!lines.empty() && std::all_of(lines.begin(), lines.end(), [](const CoreLine* l) {
            return FunctionClass(l->partOfSpeech);
        }))
        return false;
    // Czech endings are long (ženami, nejkrásnějšími); English ones short.
    if (language == Language::English ? 3 * s.size() < 2 * q.size() : 2 * s.size() < q.size())
        return false;
    return true;
}

bool ReviewedData::CzechFirst(std::string_view query) const {
    // A Czech letter decides at once. Otherwise the lower frequency rank wins, and a tie, such as
    // a word in neither list, goes to English.
    if (HasCzechLetter(query))
        return true;
    return m_czechFrequency.Rank(query) < m_englishFrequency.Rank(query);
}

void LeadWithCore(Entry& entry, const std::vector<const CoreLine*>& lines) {
    // Each core line becomes one leading group whose senses are its meanings alone. The entry's
    // former groups and more follow, in that order, in more.
    if (lines.empty())
        return;
    std::vector<std::string> shown;
    std::vector<SenseGroup> core;
    for (const CoreLine* line : lines) {
        SenseGroup group{line->partOfSpeech, {}};
        for (const std::string& meaning : line->meanings) {
            group.senses.push_back(Sense{meaning, {}, {}});
            for (std::string& key : MeaningKeys(meaning))
                shown.push_back(std::move(key));
        }
        core.push_back(std::move(group));
    }
    std::vector<SenseGroup> more = std::move(entry.groups);
    more.insert(more.end(), entry.more.begin(), entry.more.end());
    // A later sense is removed when any of its meaning keys matches one shown by the core lines.
    // Groups left empty are dropped.
    for (SenseGroup& group : more)
        std::erase_if(group.senses, [&](const Sense& sense) {
            const std::vector<std::string> keys = MeaningKeys(sense.text);
            return std::any_of(keys.begin(), keys.end(), [&](const std::string& key) {
                return std::find(shown.begin(), shown.end(), key) != shown.end();
            });
        });
    std::erase_if(more, [](const SenseGroup& g) { return g.senses.empty(); });
    entry.groups = std::move(core);
    entry.more = std::move(more);
}

void RankEnglishTranslations(std::vector<SenseGroup>& groups, const WordFrequency& english) {
    for (SenseGroup& group : groups) {
        // A leading "to " is ignored, so "to eat" ranks as "eat" and counts as one word. Senses
        // with labels or several words sort after plain ones; inside each class, more frequent
        // words come first.
        const auto key = [&](const Sense& sense) {
            std::string_view text = sense.text;
            if (text.starts_with("to "))
                text.remove_prefix(3);
            const bool aside = !sense.labels.empty() || text.find(' ') != std::string_view::npos;
            return std::make_pair(aside, english.Rank(text));
        };
        // stable_sort keeps the data's order among senses with equal keys, such as two unranked
        // words.
        std::stable_sort(group.senses.begin(), group.senses.end(),
                         [&](const Sense& a, const Sense& b) { return key(a) < key(b); });
    }
}

} // namespace dict
