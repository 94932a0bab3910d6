// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "Dictionary.h"

#include "EntryMerger.h"
#include "HiddenHeadwords.h"
#include "RecordParser.h"
#include "Utf8Text.h"

#include <algorithm>
#include <unistd.h>

namespace dict {
namespace {

// No headword is longer; a longer query is looked up as nothing.
constexpr std::size_t kMaxQueryBytes = 256;

void AddError(std::vector<std::string>& errors, const std::string& error) {
    if (!error.empty() && std::find(errors.begin(), errors.end(), error) == errors.end())
        errors.push_back(error);
}

std::string Arrow(const std::string& from, const std::string& to) {
    return from + " → " + to;
}

bool Readable(const std::string& path) {
    return ::access(path.c_str(), R_OK) == 0;
}

// The records of a headword, read and parsed.
Result<std::vector<ParsedRecord>> ReadRecords(DictdIndex& index, DictZip& text, const std::string& lemma) {
    Result<std::vector<IndexRecord>> records = index.Find(lemma);
    if (!records)
        return Failure{records.error()};
    std::vector<ParsedRecord> parsed;
    for (const IndexRecord& r : *records) {
        Result<std::string> body = text.Read(r.offset, r.length);
        if (!body)
            return Failure{body.error()};
        ParsedRecord record = ParseRecord(*body);
        if (!record.senses.empty())
            parsed.push_back(std::move(record));
    }
    return parsed;
}

// A dictionary form reached from the typed form leads; an entry whose
// headword is capitalised unlike the query ("PSA" for "psa") goes last.
void OrderFound(const std::string& query, std::vector<Found>& found) {
    const bool lowerQuery = Lowercase(query) == query;
    const auto rank = [&](const Found& f) {
        if (lowerQuery && Lowercase(f.entry.headword) != f.entry.headword)
            return 2;
        return f.source == FormSource::Typed ? 1 : 0;
    };
    std::stable_sort(found.begin(), found.end(),
                     [&](const Found& a, const Found& b) { return rank(a) < rank(b); });
}

} // namespace

DictionaryPaths DictionaryPaths::Debian(std::string cacheDir) {
    DictionaryPaths paths;
    paths.englishCzechIndex = "/usr/share/dictd/freedict-eng-ces.index";
    paths.englishCzechText = "/usr/share/dictd/freedict-eng-ces.dict.dz";
    paths.czechEnglishIndex = "/usr/share/dictd/freedict-ces-eng.index";
    paths.czechEnglishText = "/usr/share/dictd/freedict-ces-eng.dict.dz";
    paths.englishHunspell = "/usr/share/hunspell/en_US";
    paths.czechHunspell = "/usr/share/hunspell/cs_CZ";
    paths.cacheDir = std::move(cacheDir);
    return paths;
}

Dictionary::Dictionary(DictionaryPaths paths, VerbSeam verbs)
    : m_paths(std::move(paths)), m_verbs(std::move(verbs)), m_englishStemmer(m_paths.englishHunspell),
      m_czechStemmer(m_paths.czechHunspell) {}

Dictionary::~Dictionary() {
    if (m_preparation.joinable())
        m_preparation.join();
}

bool Dictionary::DataPresent() const {
    return Readable(m_paths.englishCzechIndex) && Readable(m_paths.englishCzechText) &&
           Readable(m_paths.czechEnglishIndex) && Readable(m_paths.czechEnglishText);
}

std::string Dictionary::MissingDataMessage() {
    std::string message = "Slovník potřebuje data, která v systému chybějí. Nainstalujte balíčky";
    const char* separator = " ";
    for (const char* package : kDataPackages) {
        message += separator;
        message += package;
        separator = ", ";
    }
    message += " (například: sudo apt install";
    for (const char* package : kDataPackages)
        message += std::string(" ") + package;
    message += ").";
    return message;
}

void Dictionary::PrepareWordForms() {
    m_englishStemmer.Prepare(); // the smaller one first: English forms are ready sooner
    m_czechStemmer.Prepare();
}

void Dictionary::PrepareWordFormsInBackground(std::function<void()> ready) {
    if (m_preparingInBackground)
        return;
    m_preparingInBackground = true;
    m_preparation = std::thread([this, ready = std::move(ready)] {
        PrepareWordForms();
        if (ready)
            ready();
    });
}

bool Dictionary::WordFormsReady() const {
    return m_englishStemmer.Prepared() && m_czechStemmer.Prepared();
}

bool Dictionary::HunspellLoaded(Language language) const {
    return (language == Language::English ? m_englishStemmer : m_czechStemmer).Prepared();
}

Dictionary::Side& Dictionary::Open(Side& side, const std::string& indexPath, const std::string& textPath,
                                   const char* package) {
    if (side.tried)
        return side;
    side.tried = true;
    Result<DictdIndex> index = DictdIndex::Open(indexPath);
    Result<DictZip> text = index ? DictZip::Open(textPath) : Result<DictZip>(Failure{std::string()});
    if (!index || !text) {
        side.error = (!index ? index.error() : text.error());
        if (!Readable(indexPath) || !Readable(textPath))
            side.error += std::string(" Nainstalujte balíček ") + package + ".";
        return side;
    }
    side.index = std::move(*index);
    side.text = std::move(*text);
    return side;
}

Dictionary::Side& Dictionary::English() {
    return Open(m_english, m_paths.englishCzechIndex, m_paths.englishCzechText, "dict-freedict-eng-ces");
}

Dictionary::Side& Dictionary::Czech() {
    return Open(m_czech, m_paths.czechEnglishIndex, m_paths.czechEnglishText, "dict-freedict-ces-eng");
}

const ReverseIndex* Dictionary::Reverse(std::vector<std::string>& errors) {
    if (!m_reverseTried) {
        m_reverseTried = true;
        Side& english = English();
        if (english.index) {
            Result<ReverseIndex> reverse = ReverseIndex::Load(m_paths.cacheDir, *english.index, *english.text);
            if (reverse) {
                m_reverse = std::move(*reverse);
                NoteCacheOrigin(m_reverse->origin());
            } else
                m_reverseError = reverse.error();
        }
    }
    AddError(errors, m_reverseError);
    return m_reverse ? &*m_reverse : nullptr;
}

void Dictionary::NoteCacheOrigin(CacheOrigin origin) {
    if (origin == CacheOrigin::FolderRefused && m_cacheNotice.empty())
        m_cacheNotice = CacheFolderProblem(m_paths.cacheDir);
}

bool Dictionary::FindEnglish(const std::string& lemma, const std::string& query, FormSource source,
                             const std::string& formNote, bool verbForm, LookupOutcome& outcome) {
    Side& side = English();
    if (!side.index) {
        AddError(outcome.errors, side.error);
        return false;
    }
    Result<std::vector<ParsedRecord>> records = ReadRecords(*side.index, *side.text, lemma);
    if (!records) {
        AddError(outcome.errors, records.error());
        return false;
    }
    if (records->empty())
        return false;
    for (const Found& found : outcome.found)
        if (found.entry.direction == Direction::EnglishCzech && Lowercase(found.lemma) == Lowercase(lemma))
            return true;
    MergeHints hints;
    hints.verbFirst = verbForm;
    if (m_verbs.irregularMeaning)
        hints.leadingMeanings = m_verbs.irregularMeaning(Lowercase(lemma));
    hints.knownVerb = verbForm || !hints.leadingMeanings.empty();
    hints.spelling = lemma;
    Entry entry = MergeRecords(Direction::EnglishCzech, *records, hints);
    const std::string headword = Lowercase(entry.headword) == Lowercase(lemma) ? entry.headword : lemma;
    outcome.found.push_back({query, headword, source, formNote, std::move(entry)});
    return true;
}

bool Dictionary::FindCzech(const std::string& lemma, const std::string& query, FormSource source,
                           const std::string& formNote, LookupOutcome& outcome) {
    // Records of the small Czech-English dictionary, then the reverse pairs,
    // one entry per Czech spelling ("zena" may be "žena" only).
    std::vector<ParsedRecord> records;
    Side& side = Czech();
    if (side.index) {
        Result<std::vector<ParsedRecord>> direct = ReadRecords(*side.index, *side.text, lemma);
        if (direct)
            records = std::move(*direct);
        else
            AddError(outcome.errors, direct.error());
    } else {
        AddError(outcome.errors, side.error);
    }
    if (const ReverseIndex* reverse = Reverse(outcome.errors)) {
        for (ReversePair& pair : reverse->Find(lemma)) {
            ParsedRecord record;
            record.headword = std::move(pair.czech);
            record.partOfSpeech = pair.partOfSpeech;
            record.senses.push_back(Sense{std::move(pair.english), {}, {}});
            records.push_back(std::move(record));
        }
    }
    std::vector<std::string> spellings;
    for (const ParsedRecord& record : records) {
        const std::string spelling = Lowercase(record.headword);
        if (std::find(spellings.begin(), spellings.end(), spelling) == spellings.end())
            spellings.push_back(spelling);
    }
    bool any = false;
    for (const std::string& spelling : spellings) {
        const bool known = std::any_of(outcome.found.begin(), outcome.found.end(), [&](const Found& f) {
            return f.entry.direction == Direction::CzechEnglish && Lowercase(f.lemma) == spelling;
        });
        any = true;
        if (known)
            continue;
        std::vector<ParsedRecord> same;
        for (const ParsedRecord& record : records)
            if (Lowercase(record.headword) == spelling)
                same.push_back(record);
        Entry entry = MergeRecords(Direction::CzechEnglish, same, MergeHints{});
        std::string note = formNote;
        if (note.empty() && spelling != Lowercase(lemma))
            note = Arrow(query, entry.headword);
        outcome.found.push_back({query, entry.headword, source, note, std::move(entry)});
    }
    return any;
}

bool Dictionary::EnglishForms(const std::string& query, LookupOutcome& outcome) {
    bool any = false;
    bool verbForm = false;
    const std::string lower = Lowercase(query);
    if (m_verbs.findBaseVerb) {
        int kind = 0;
        const std::string base = m_verbs.findBaseVerb(lower, &kind);
        if (!base.empty() && base != lower)
            verbForm = FindEnglish(base, query, FormSource::VerbLibrary, Arrow(query, base), true, outcome);
        any |= verbForm;
    }
    for (const ListedForm* form : ListedLemmas(Language::English, query))
        any |= FindEnglish(form->lemma, query, FormSource::FormList,
                           Arrow(query, form->lemma) + " (" + form->description + ")", false, outcome);
    const bool typed = FindEnglish(query, query, FormSource::Typed, {}, false, outcome);
    // A word found as typed may still be an inflected form ("studies" is a
    // headword and a form of "study"); only such endings are worth Hunspell.
    if (typed && !verbForm && LooksInflected(query))
        EnglishStems(query, outcome);
    return any || typed;
}

// Hunspell's stems of an English headword, from the stem cache when it
// answers for the word: the same entries and notes as Stemmed() gives.
void Dictionary::EnglishStems(const std::string& query, LookupOutcome& outcome) {
    const StemCache* cache = Stems(outcome);
    const std::optional<std::vector<std::string>> stems = cache ? cache->Find(query) : std::nullopt;
    if (!stems) {
        Stemmed(Language::English, query, outcome);
        return;
    }
    for (const std::string& stem : *stems)
        FindEnglish(stem, query, FormSource::Hunspell, Arrow(query, stem), false, outcome);
}

// The stem cache, read or made on first need. Making it takes Hunspell: when
// that is still loading on another thread, the look-up goes without and a
// later one tries again.
const StemCache* Dictionary::Stems(LookupOutcome& outcome) {
    if (m_stemCacheTried || !m_paths.stemCache)
        return m_stemCache ? &*m_stemCache : nullptr;
    Side& english = English();
    Result<FileStamp> aff = StampOf(m_paths.englishHunspell + ".aff");
    Result<FileStamp> dic = StampOf(m_paths.englishHunspell + ".dic");
    if (!english.index || !aff || !dic) {
        m_stemCacheTried = true; // no index, or no Hunspell to ask
        return nullptr;
    }
    const std::vector<FileStamp> sources = {english.index->stamp(), *aff, *dic};
    m_stemCache = StemCache::Read(m_paths.cacheDir, sources);
    if (!m_stemCache) {
        if (m_preparingInBackground && !m_englishStemmer.Prepared()) {
            outcome.formsPending = true;
            return nullptr;
        }
        Result<StemCache> built = StemCache::Build(
            m_paths.cacheDir, sources, *english.index,
            [this](const std::string& word) { return m_englishStemmer.Stems(word); });
        if (built) {
            m_stemCache = std::move(*built);
            NoteCacheOrigin(m_stemCache->origin());
        }
    }
    m_stemCacheTried = true;
    return m_stemCache ? &*m_stemCache : nullptr;
}

bool Dictionary::CzechForms(const std::string& query, LookupOutcome& outcome) {
    bool any = false;
    for (const ListedForm* form : ListedLemmas(Language::Czech, query))
        any |= FindCzech(form->lemma, query, FormSource::FormList,
                         Arrow(query, form->lemma) + " (" + form->description + ")", outcome);
    any |= FindCzech(query, query, FormSource::Typed, {}, outcome);
    return any;
}

bool Dictionary::Stemmed(Language language, const std::string& query, LookupOutcome& outcome) {
    HunspellStemmer& stemmer = language == Language::English ? m_englishStemmer : m_czechStemmer;
    if (m_preparingInBackground && !stemmer.Prepared()) {
        outcome.formsPending = true;
        return false;
    }
    bool any = false;
    for (const std::string& stem : stemmer.Stems(query)) {
        any |= language == Language::English
                   ? FindEnglish(stem, query, FormSource::Hunspell, Arrow(query, stem), false, outcome)
                   : FindCzech(stem, query, FormSource::Hunspell, Arrow(query, stem), outcome);
    }
    return any;
}

LookupOutcome Dictionary::Lookup(std::string_view rawQuery) {
    LookupOutcome outcome;
    if (rawQuery.size() > kMaxQueryBytes)
        return outcome;
    const std::string query = NormalizeSpaces(SanitizeUtf8(rawQuery));
    if (DictdKey(query).find_first_not_of(' ') == std::string::npos)
        return outcome;
    const bool czechFirst = HasCzechLetter(query);
    const Language first = czechFirst ? Language::Czech : Language::English;
    const Language second = czechFirst ? Language::English : Language::Czech;
    const auto forms = [&](Language language) {
        return language == Language::English ? EnglishForms(query, outcome) : CzechForms(query, outcome);
    };
    bool any = forms(first);
    any |= forms(second);
    // Hunspell only when nothing else found the word, or for a Czech word
    // found as typed that may still be a form of another ("koupil" is a
    // translation of "bought" and a form of "koupit"): loading Hunspell costs
    // far more than a look-up.
    const bool englishFound = std::any_of(outcome.found.begin(), outcome.found.end(), [](const Found& f) {
        return f.entry.direction == Direction::EnglishCzech;
    });
    if (!any && !Stemmed(first, query, outcome))
        Stemmed(second, query, outcome);
    else if (any && (czechFirst || !englishFound))
        Stemmed(Language::Czech, query, outcome);
    OrderFound(query, outcome.found);
    return outcome;
}

HeadwordList Dictionary::Headwords(std::string_view rawPrefix, std::size_t limit) {
    HeadwordList list;
    if (rawPrefix.size() > kMaxQueryBytes)
        return list;
    const std::string prefix = NormalizeSpaces(SanitizeUtf8(rawPrefix));
    if (prefix.empty())
        return list;
    std::vector<HeadwordHit> english;
    std::vector<HeadwordHit> czech;
    Side& en = English();
    if (en.index) {
        // A few more than asked for, as the spelling damage is left out.
        Result<std::vector<std::string>> words = en.index->Prefix(prefix, limit + limit / 2 + 2);
        if (words) {
            for (std::string& word : *words)
                if (english.size() < limit && !IsHiddenHeadword(word))
                    english.push_back({std::move(word), Direction::EnglishCzech});
        } else {
            AddError(list.errors, words.error());
        }
    } else {
        AddError(list.errors, en.error);
    }
    const std::string loose = LooseKey(prefix);
    Side& cs = Czech();
    if (cs.index) {
        Result<Done> walked = cs.index->ForEach([&](const IndexRecord& r) {
            if (czech.size() < limit && LooseKey(r.headword).starts_with(loose) &&
                std::none_of(czech.begin(), czech.end(), [&](const HeadwordHit& h) { return h.headword == r.headword; }))
                czech.push_back({std::string(r.headword), Direction::CzechEnglish});
        });
        if (!walked)
            AddError(list.errors, walked.error());
    }
    if (const ReverseIndex* reverse = Reverse(list.errors)) {
        for (std::string& word : reverse->Prefix(prefix, limit)) {
            const std::string lower = Lowercase(word);
            if (czech.size() < limit && std::none_of(czech.begin(), czech.end(), [&](const HeadwordHit& h) {
                    return Lowercase(h.headword) == lower;
                }))
                czech.push_back({std::move(word), Direction::CzechEnglish});
        }
    }
    std::sort(czech.begin(), czech.end(), [](const HeadwordHit& a, const HeadwordHit& b) {
        return LooseKey(a.headword) < LooseKey(b.headword);
    });
    auto& firstList = HasCzechLetter(prefix) ? czech : english;
    auto& secondList = HasCzechLetter(prefix) ? english : czech;
    list.hits = std::move(firstList);
    list.hits.insert(list.hits.end(), secondList.begin(), secondList.end());
    return list;
}

} // namespace dict
