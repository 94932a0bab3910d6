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

// Keeps the list free of repeats and empty messages, so the same failure met on several paths of
// one look-up (a side, the reverse index) is reported once.
void AddError(std::vector<std::string>& errors, const std::string& error) {
    if (!error.empty() && std::find(errors.begin(), errors.end(), error) == errors.end())
        errors.push_back(error);
}

// Builds the form notes shown with an entry, such as "went → go".
std::string Arrow(const std::string& from, const std::string& to) {
    return from + " → " + to;
}

// Only asks whether the process may read the file; nothing is opened or checked.
bool Readable(const std::string& path) {
    return ::access(path.c_str(), R_OK) == 0;
}

// The records of a headword, read and parsed.
Result<std::vector<ParsedRecord>> ReadRecords(DictdIndex& index, DictZip& text, const std::string& lemma) {
    // Every record whose dictd key matches the lemma, so spellings that differ in case or
    // punctuation arrive together and the callers sort them out.
    Result<std::vector<IndexRecord>> records = index.Find(lemma);
    if (!records)
        return Failure{records.error()};
    std::vector<ParsedRecord> parsed;
    for (const IndexRecord& r : *records) {
        Result<std::string> body = text.Read(r.offset, r.length);
        // One body that cannot be read fails the whole headword, so partial records are never
        // returned together with an error.
        if (!body)
            return Failure{body.error()};
        ParsedRecord record = ParseRecord(*body);
        // Records that parse to no senses are dropped, so an empty result means nothing usable was
        // found.
        if (!record.senses.empty())
            parsed.push_back(std::move(record));
    }
    return parsed;
}

// The language the query more likely belongs to first; within it the word
// as typed when it is a word of the core lexicon ("to" before "ten",
// "people" before "person"), else the dictionary forms of a reviewed form
// first ("jsem": být); then the word as typed, then Hunspell's stems; an
// entry whose headword is capitalised unlike the query ("PSA" for "psa",
// "Be" for "be") last.
void OrderFound(const std::string& query, bool czechFirst, const ReviewedData& reviewed,
                std::vector<Found>& found) {
    // Index 0 is English and 1 Czech, matching how rank picks the flag by the entry's direction.
    const bool coreWord[2] = {reviewed.Core(Language::English).Has(query), reviewed.Core(Language::Czech).Has(query)};
    const bool lowerQuery = Lowercase(query) == query;
    const Direction firstDirection = czechFirst ? Direction::CzechEnglish : Direction::EnglishCzech;
    // Ranks by direction, then by source. For an English-first query "be" in the core lexicon: the
    // typed entry "be" gives (0, -1), a verb or listed form (0, 0), a typed word outside the core
    // (0, 1), a Hunspell stem (0, 2), the entry "Be" (0, 3), and any Czech-English entry has 1 in
    // front.
    const auto rank = [&](const Found& f) {
        int source = 0;
        // The demotion of capitalised headwords applies only to a query typed all in lower case.
        if (lowerQuery && Lowercase(f.entry.headword) != f.entry.headword)
            source = 3;
        else if (f.source == FormSource::Hunspell)
            source = 2;
        else if (f.source == FormSource::Typed)
            source = coreWord[f.entry.direction == Direction::EnglishCzech ? 0 : 1] ? -1 : 1;
        return std::make_pair(f.entry.direction == firstDirection ? 0 : 1, source);
    };
    // Stable, so entries of equal rank keep the order in which the look-up found them.
    std::stable_sort(found.begin(), found.end(),
                     [&](const Found& a, const Found& b) { return rank(a) < rank(b); });
}

} // namespace

// Fixed locations where the Debian packages install the dictd files and Hunspell dictionaries;
// only the cache folder comes from the caller.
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

// The stemmers are built from m_paths, so this depends on m_paths being declared, and thus
// initialised, before them.
Dictionary::Dictionary(DictionaryPaths paths, VerbSeam verbs)
    : m_paths(std::move(paths)), m_verbs(std::move(verbs)), m_englishStemmer(m_paths.englishHunspell),
      m_czechStemmer(m_paths.czechHunspell) {}

// The background thread runs member functions on this object, so it has to finish before any
// member is destroyed.
Dictionary::~Dictionary() {
    if (m_preparation.joinable())
        m_preparation.join();
}

// Checks only that all four dictd files are readable; a damaged file is found later, when its side
// is opened.
bool Dictionary::DataPresent() const {
    return Readable(m_paths.englishCzechIndex) && Readable(m_paths.englishCzechText) &&
           Readable(m_paths.czechEnglishIndex) && Readable(m_paths.czechEnglishText);
}

// Lists kDataPackages twice, separated by commas in the sentence and by spaces in an apt install
// command that can be copied.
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
    // The reviewed data is parsed once per process (tens of milliseconds);
    // done here, a window's first look-up does not wait for it.
    Reviewed();
    m_englishStemmer.Prepare(); // the smaller one first: English forms are ready sooner
    m_czechStemmer.Prepare();
}

// Starts at most one thread: a second call returns at once and its ready callback is dropped.
// ready runs on the background thread after both stemmers are prepared.
void Dictionary::PrepareWordFormsInBackground(std::function<void()> ready) {
    if (m_preparingInBackground)
        return;
    // Set before the thread starts; Stems(), FrequentStems() and Stemmed() read it to decide
    // whether to report forms as pending instead of loading Hunspell themselves.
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

// Opens a side once: tried is set first, so a failure is kept in error and not retried by later
// look-ups. The text is opened only after the index opened, so the empty placeholder never becomes
// the error.
Dictionary::Side& Dictionary::Open(Side& side, const std::string& indexPath, const std::string& textPath,
                                   const char* package) {
    if (side.tried)
        return side;
    side.tried = true;
    Result<DictdIndex> index = DictdIndex::Open(indexPath);
    Result<DictZip> text = index ? DictZip::Open(textPath) : Result<DictZip>(Failure{std::string()});
    if (!index || !text) {
        side.error = (!index ? index.error() : text.error());
        // The package hint is added only when a file cannot be read at all; a readable but damaged
        // file gets the damage message alone.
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

// Loads the reverse index at most once, from the English-Czech side; without that side there is
// neither an index nor a reverse error. A stored error is added on every call, and AddError()
// keeps it single.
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

// Keeps only the first notice about a refused folder; other origins need no message.
void Dictionary::NoteCacheOrigin(CacheOrigin origin) {
    if (origin == CacheOrigin::FolderRefused && m_cacheNotice.empty())
        m_cacheNotice = CacheFolderProblem(m_paths.cacheDir);
}

// Reviewed data given in the paths takes the place of the built-in set.
const ReviewedData& Dictionary::Reviewed() const {
    return m_paths.reviewed ? *m_paths.reviewed : ReviewedData::BuiltIn();
}

// Adds the English-Czech entries for lemma to outcome and returns whether the lemma is known. A
// missing side is recorded and the core lexicon alone may still answer; a failed read returns
// false at once.
bool Dictionary::FindEnglish(const std::string& lemma, const std::string& query, FormSource source,
                             const std::string& formNote, bool verbForm, LookupOutcome& outcome) {
    Side& side = English();
    std::vector<ParsedRecord> records;
    if (!side.index) {
        AddError(outcome.errors, side.error);
    } else {
        Result<std::vector<ParsedRecord>> read = ReadRecords(*side.index, *side.text, lemma);
        if (!read) {
            AddError(outcome.errors, read.error());
            return false;
        }
        records = std::move(*read);
    }
    const std::string lower = Lowercase(lemma);
    // The index folds case and drops punctuation: "well" finds "we'll" and
    // "its" "it's". When some records are spelt as the word, those that
    // differ by more than case are another word and stay out; those that
    // differ in case ("Be" beside "be") make entries of their own.
    const bool spelt = std::any_of(records.begin(), records.end(), [&](const ParsedRecord& r) {
        return Lowercase(r.headword) == lower;
    });
    std::vector<std::string> spellings;
    // For lemma "its", records "its" and "it's" leave only "its". The spellings are then ordered
    // with the lemma as typed first, then its lower case, then the rest in record order, so lemma
    // "Be" makes "Be" the main entry and "be" another.
    if (spelt) {
        std::erase_if(records,
                      [&](const ParsedRecord& r) { return Lowercase(r.headword) != lower; });
        for (const std::string& preferred : {lemma, lower})
            if (std::any_of(records.begin(), records.end(),
                            [&](const ParsedRecord& r) { return r.headword == preferred; }))
                spellings.push_back(preferred);
        for (const ParsedRecord& record : records)
            if (std::find(spellings.begin(), spellings.end(), record.headword) == spellings.end())
                spellings.push_back(record.headword);
        // Only the first spelling leads; the loop at the end turns the others into entries of
        // their own.
        spellings.resize(1); // the first; the others below
    }
    // When spelt, spellings[0] is a record's headword, so the core lexicon is asked with the
    // index's own spelling.
    const std::vector<const CoreLine*> core =
        Reviewed().Core(Language::English).Find(spelt ? spellings[0] : lemma);
    // From here on, either records or core is non-empty.
    if (records.empty() && core.empty())
        return false;
    // An earlier path, a verb base or a listed form, already made this lemma's entry: it counts as
    // found but is not added twice.
    for (const Found& found : outcome.found)
        if (found.entry.direction == Direction::EnglishCzech && Lowercase(found.lemma) == lower)
            return true;
    // Without a record spelt as the lemma, every record goes into the main entry, as "we'll" does
    // when no record reads "well".
    std::vector<ParsedRecord> main;
    for (const ParsedRecord& record : records)
        if (!spelt || record.headword == spellings[0])
            main.push_back(record);
    MergeHints hints;
    hints.verbFirst = verbForm;
    // The verb library's meanings for an irregular verb lead the merged entry, and having them
    // marks the word as a verb even when it was reached as typed.
    if (m_verbs.irregularMeaning)
        hints.leadingMeanings = m_verbs.irregularMeaning(lower);
    hints.knownVerb = verbForm || !hints.leadingMeanings.empty();
    hints.spelling = lemma;
    Entry entry = MergeRecords(Direction::EnglishCzech, main, hints);
    // main is empty only when records is, because spelt keeps the record holding spellings[0].
    // core is then non-empty by the check above, so core.front() exists.
    if (entry.headword.empty())
        entry.headword = core.front()->headword; // the core lexicon's word alone
    LeadWithCore(entry, core);
    // Keeps the entry's spelling when it differs from lemma only in case, else uses lemma; this
    // becomes Found::lemma, which the duplicate check above compares.
    const std::string headword = Lowercase(entry.headword) == lower ? entry.headword : lemma;
    outcome.found.push_back({query, headword, source, formNote, std::move(entry)});
    if (spelt) {
        // Each other spelling ("Be" beside "be") becomes an entry without hints, unless an
        // English-Czech entry with that headword is already in outcome.
        for (const ParsedRecord& record : records) {
            const std::string& other = record.headword;
            if (other == headword ||
                std::any_of(outcome.found.begin(), outcome.found.end(), [&](const Found& f) {
                    return f.entry.direction == Direction::EnglishCzech &&
                           f.entry.headword == other;
                }))
                continue;
            std::vector<ParsedRecord> same;
            for (const ParsedRecord& r : records)
                if (r.headword == other)
                    same.push_back(r);
            Entry otherEntry = MergeRecords(Direction::EnglishCzech, same, MergeHints{});
            otherEntry.headword = other;
            outcome.found.push_back({query, other, source, formNote, std::move(otherEntry)});
        }
    }
    return true;
}

// Unlike FindEnglish(), a failed read of the Czech side is recorded and the reverse pairs are
// still used. The result is true whenever any spelling was met, even one already found.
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
        // Each reverse pair becomes a record with one sense, merged below with the direct records
        // of the same spelling.
        for (ReversePair& pair : reverse->Find(lemma)) {
            ParsedRecord record;
            record.headword = std::move(pair.czech);
            record.partOfSpeech = pair.partOfSpeech;
            record.senses.push_back(Sense{std::move(pair.english), {}, {}});
            records.push_back(std::move(record));
        }
    }
    // A core word the data lacks is the core lexicon's alone.
    const std::vector<const CoreLine*> core = Reviewed().Core(Language::Czech).Find(lemma);
    // A record without senses stands in, so the spelling loop makes an entry that LeadWithCore()
    // gives the core lexicon's meanings.
    if (records.empty() && !core.empty()) {
        ParsedRecord record;
        record.headword = core.front()->headword;
        records.push_back(std::move(record));
    }
    std::vector<std::string> spellings;
    // Spellings compare in lower case, so "Žena" and "žena" share an entry; the order of the
    // records decides the order of the entries.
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
        // any is set before the skip, so a spelling already in outcome still counts as found.
        any = true;
        if (known)
            continue;
        std::vector<ParsedRecord> same;
        for (const ParsedRecord& record : records)
            if (Lowercase(record.headword) == spelling)
                same.push_back(record);
        Entry entry = MergeRecords(Direction::CzechEnglish, same, MergeHints{});
        // The English translations are reordered by the English frequency list before the core
        // lexicon's meanings are put in front.
        RankEnglishTranslations(entry.groups, Reviewed().Frequency(Language::English));
        LeadWithCore(entry, Reviewed().Core(Language::Czech).Find(entry.headword));
        std::string note = formNote;
        // A spelling that differs from the lemma gets its own note: the query "zena" reaching
        // "žena" shows "zena → žena".
        if (note.empty() && spelling != Lowercase(lemma))
            note = Arrow(query, entry.headword);
        outcome.found.push_back({query, entry.headword, source, note, std::move(entry)});
    }
    return any;
}

// Tries the verb library's base, then the listed irregular forms, then the word as typed.
// FindEnglish() skips a lemma already found, so the earlier and more specific note stays.
bool Dictionary::EnglishForms(const std::string& query, LookupOutcome& outcome) {
    bool any = false;
    bool verbForm = false;
    const std::string lower = Lowercase(query);
    if (m_verbs.findBaseVerb) {
        int kind = 0;
        const std::string base = m_verbs.findBaseVerb(lower, &kind);
        // A base equal to the word ("go" for "go") is left to the typed look-up below.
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
    // The cache answers only for words it holds; for others the look-up falls back to Stemmed(),
    // which may need Hunspell loaded.
    const StemCache* cache = Stems(outcome);
    const std::optional<std::vector<std::string>> stems = cache ? cache->Find(query) : std::nullopt;
    if (!stems) {
        Stemmed(Language::English, query, outcome);
        return;
    }
    // FindEnglish()'s result is not needed here: the word was already found as typed.
    for (const std::string& stem : *stems)
        if (Reviewed().PlausibleStem(Language::English, query, stem))
            FindEnglish(stem, query, FormSource::Hunspell, Arrow(query, stem), false, outcome);
}

// The stem cache, read or made on first need. Making it takes Hunspell: when
// that is still loading on another thread, the look-up goes without and a
// later one tries again.
const StemCache* Dictionary::Stems(LookupOutcome& outcome) {
    // Turned off when the paths give no stemCache. Once tried, the result is kept, a failed build
    // included.
    if (m_stemCacheTried || !m_paths.stemCache)
        return m_stemCache ? &*m_stemCache : nullptr;
    Side& english = English();
    Result<FileStamp> aff = StampOf(m_paths.englishHunspell + ".aff");
    Result<FileStamp> dic = StampOf(m_paths.englishHunspell + ".dic");
    // tried stays set, so a missing index or Hunspell file is not checked again.
    if (!english.index || !aff || !dic) {
        m_stemCacheTried = true; // no index, or no Hunspell to ask
        return nullptr;
    }
    // The stamps of the English index and both Hunspell files are handed to Read() and Build() as
    // the cache's sources.
    const std::vector<FileStamp> sources = {english.index->stamp(), *aff, *dic};
    m_stemCache = StemCache::Read(m_paths.cacheDir, sources);
    if (!m_stemCache) {
        // Returns without setting tried, so a later look-up, after the background load, reads or
        // builds the cache.
        if (m_preparingInBackground && !m_englishStemmer.Prepared()) {
            outcome.formsPending = true;
            return nullptr;
        }
        Result<StemCache> built = StemCache::Build(
            m_paths.cacheDir, sources, *english.index,
            [this](const std::string& word) { return m_englishStemmer.Stems(word); });
        // A failed build leaves no cache, and tried is set below, so the build is not attempted
        // again.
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
    // Czech order: the reviewed data's dictionary forms, the listed irregular forms, then the word
    // as typed.
    for (const std::string& lemma : Reviewed().CzechLemmas(query))
        any |= FindCzech(lemma, query, FormSource::FormList, Arrow(query, lemma), outcome);
    for (const ListedForm* form : ListedLemmas(Language::Czech, query))
        any |= FindCzech(form->lemma, query, FormSource::FormList,
                         Arrow(query, form->lemma) + " (" + form->description + ")", outcome);
    any |= FindCzech(query, query, FormSource::Typed, {}, outcome);
    return any;
}

// The stem cache of the language's frequent words, read or made on first
// need; making it takes Hunspell (see Stems()).
const StemCache* Dictionary::FrequentStems(Language language, LookupOutcome& outcome) {
    // 0 for English and 1 for Czech, indexing both m_frequentStems and m_frequentStemsTried.
    const int side = language == Language::English ? 0 : 1;
    std::optional<StemCache>& cache = m_frequentStems[side];
    if (m_frequentStemsTried[side] || !m_paths.stemCache)
        return cache ? &*cache : nullptr;
    const std::vector<std::string_view>& words = Reviewed().Frequency(language).words();
    const std::string& base =
        language == Language::English ? m_paths.englishHunspell : m_paths.czechHunspell;
    Result<FileStamp> aff = StampOf(base + ".aff");
    Result<FileStamp> dic = StampOf(base + ".dic");
    if (words.empty() || !aff || !dic) {
        m_frequentStemsTried[side] = true;
        return nullptr;
    }
    // The list is built into the program: its length and a hash stand for
    // its file's stamp.
    std::uint64_t hash = 14695981039346656037ULL;
    // A 64-bit multiply-and-xor hash over every byte, with a newline folded in after each word, so
    // the words "ab", "c" and "a", "bc" hash differently.
    for (std::string_view word : words) {
        for (unsigned char c : word)
            hash = (hash ^ c) * 1099511628211ULL;
        hash = (hash ^ '\n') * 1099511628211ULL;
    }
    // The word count and the hash take the places of a file stamp's two values; the shift keeps
    // the hash non-negative as std::int64_t.
    const FileStamp list{words.size(), static_cast<std::int64_t>(hash >> 1)};
    const std::vector<FileStamp> sources = {*aff, *dic, list};
    const char* name = language == Language::English ? StemCache::kEnglishWordsFileName
                                                     : StemCache::kCzechWordsFileName;
    cache = StemCache::ReadWords(m_paths.cacheDir, name, sources);
    if (!cache) {
        // The same waiting rule as in Stems(): while the stemmer is still loading, the look-up
        // reports pending forms and a later one tries again.
        HunspellStemmer& stemmer =
            language == Language::English ? m_englishStemmer : m_czechStemmer;
        if (m_preparingInBackground && !stemmer.Prepared()) {
            outcome.formsPending = true;
            return nullptr;
        }
        cache = StemCache::BuildWords(
            m_paths.cacheDir, name, sources, std::vector<std::string>(words.begin(), words.end()),
            [&stemmer](const std::string& word) { return stemmer.Stems(word); });
        NoteCacheOrigin(cache->origin());
    }
    m_frequentStemsTried[side] = true;
    return &*cache;
}

bool Dictionary::Stemmed(Language language, const std::string& query, LookupOutcome& outcome) {
    HunspellStemmer& stemmer = language == Language::English ? m_englishStemmer : m_czechStemmer;
    // A frequent word's stems come from their cache, without Hunspell.
    std::optional<std::vector<std::string>> cached;
    // A frequent word's stems come from the cache, so only other words need the stemmer loaded.
    if (const StemCache* frequent = FrequentStems(language, outcome))
        cached = frequent->Find(query);
    // With the stemmer loading in the background, the look-up does not block on it: it reports
    // pending forms and returns false.
    if (!cached && m_preparingInBackground && !stemmer.Prepared()) {
        outcome.formsPending = true;
        return false;
    }
    bool any = false;
    // A stem is looked up only when the reviewed data finds it a plausible stem of the query.
    for (const std::string& stem : cached ? *cached : stemmer.Stems(query)) {
        if (!Reviewed().PlausibleStem(language, query, stem))
            continue;
        any |= language == Language::English
                   ? FindEnglish(stem, query, FormSource::Hunspell, Arrow(query, stem), false, outcome)
                   : FindCzech(stem, query, FormSource::Hunspell, Arrow(query, stem), outcome);
    }
    return any;
}

LookupOutcome Dictionary::Lookup(std::string_view rawQuery) {
    LookupOutcome outcome;
    // Checked on the raw bytes, before sanitising, so an overlong query finds nothing and costs
    // almost nothing.
    if (rawQuery.size() > kMaxQueryBytes)
        return outcome;
    const std::string query = NormalizeSpaces(SanitizeUtf8(rawQuery));
    // The key holds no letter or digit, only spaces, so there is nothing to search for.
    if (DictdKey(query).find_first_not_of(' ') == std::string::npos)
        return outcome;
    // The reviewed data decides which language is tried first; both are then tried.
    const bool czechFirst = Reviewed().CzechFirst(query);
    const Language first = czechFirst ? Language::Czech : Language::English;
    const Language second = czechFirst ? Language::English : Language::Czech;
    const auto forms = [&](Language language) {
        return language == Language::English ? EnglishForms(query, outcome) : CzechForms(query, outcome);
    };
    bool any = forms(first);
    any |= forms(second);
    // Hunspell only when nothing else found the word, or for a Czech word
    // found as typed that may still be a form of another ("koupil" is a
    // translation of "bought" and a form of "koupit") and that the reviewed
    // data does not know: loading Hunspell costs far more than a look-up.
    const bool englishFound = std::any_of(outcome.found.begin(), outcome.found.end(), [](const Found& f) {
        return f.entry.direction == Direction::EnglishCzech;
    });
    // A frequent word of the first language that nothing found is no form
    // of the second one either: its Hunspell stays unloaded.
    const auto frequent = [&](Language language) {
        const StemCache* cache = FrequentStems(language, outcome);
        return cache && cache->Find(query);
    };
    // With nothing found, the first language's Hunspell is asked; the second one is asked only if
    // that finds nothing and the query is not a frequent word of the first language. A Czech-first
    // "koupil" found as typed still goes to Czech Hunspell, reaching "koupit", unless the reviewed
    // data knows the word.
    if (!any && !Stemmed(first, query, outcome) && !frequent(first))
        Stemmed(second, query, outcome);
    else if (any && (czechFirst || !englishFound) && !Reviewed().KnownCzech(query))
        Stemmed(Language::Czech, query, outcome);
    // Ordering runs once, over every entry that the paths above found.
    OrderFound(query, czechFirst, Reviewed(), outcome.found);
    return outcome;
}

HeadwordList Dictionary::Headwords(std::string_view rawPrefix, std::size_t limit) {
    HeadwordList list;
    // The same bound as Lookup(), checked on the raw bytes.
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
        // The Czech index is walked whole because loose matching does not follow its key order;
        // exact duplicates are skipped, and once the list is full the walk goes on but adds
        // nothing.
        Result<Done> walked = cs.index->ForEach([&](const IndexRecord& r) {
            if (czech.size() < limit && LooseKey(r.headword).starts_with(loose) &&
                std::none_of(czech.begin(), czech.end(), [&](const HeadwordHit& h) { return h.headword == r.headword; }))
                czech.push_back({std::string(r.headword), Direction::CzechEnglish});
        });
        if (!walked)
            AddError(list.errors, walked.error());
    }
    if (const ReverseIndex* reverse = Reverse(list.errors)) {
        // Words from the reverse index join up to the limit, skipping any already present in
        // another casing.
        for (std::string& word : reverse->Prefix(prefix, limit)) {
            const std::string lower = Lowercase(word);
            if (czech.size() < limit && std::none_of(czech.begin(), czech.end(), [&](const HeadwordHit& h) {
                    return Lowercase(h.headword) == lower;
                }))
                czech.push_back({std::move(word), Direction::CzechEnglish});
        }
    }
    // Sorted by loose key, so direct and reverse words interleave in one order.
    std::sort(czech.begin(), czech.end(), [](const HeadwordHit& a, const HeadwordHit& b) {
        return LooseKey(a.headword) < LooseKey(b.headword);
    });
    // A Czech letter in the prefix puts the Czech list first; otherwise English leads.
    auto& firstList = HasCzechLetter(prefix) ? czech : english;
    auto& secondList = HasCzechLetter(prefix) ? english : czech;
    list.hits = std::move(firstList);
    list.hits.insert(list.hits.end(), secondList.begin(), secondList.end());
    return list;
}

} // namespace dict
