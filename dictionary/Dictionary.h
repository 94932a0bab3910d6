// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The two-way English-Czech dictionary over Debian's FreeDict files: finds
// the typed word or the dictionary form behind it (went -> go, ženami ->
// žena) and returns readable entries. Nothing is opened before the first
// look-up; Hunspell, the Czech reverse index and the cache of English stems
// load when a look-up first needs them. One thread looks words up; only
// PrepareWordForms() may run on another at the same time.

#include "DictEntry.h"
#include "DictZip.h"
#include "DictdIndex.h"
#include "FormList.h"
#include "HunspellStemmer.h"
#include "Result.h"
#include "ReverseIndex.h"
#include "ReviewedData.h"
#include "StemCache.h"
#include "VerbSeam.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace dict {

struct DictionaryPaths {
    std::string englishCzechIndex;
    std::string englishCzechText;
    std::string czechEnglishIndex;
    std::string czechEnglishText;
    std::string englishHunspell; // without ".aff"/".dic"
    std::string czechHunspell;
    std::string cacheDir; // for the reverse index and the stems; empty: keep them in memory only
    // false: every English form Hunspell may know is asked of Hunspell itself,
    // not of the stem cache (to compare the two)
    bool stemCache = true;
    // The reviewed lexicon, forms and frequencies; null: those built into
    // the program. Must outlive the dictionary.
    const ReviewedData* reviewed = nullptr;

    // Where Debian installs the data, with the caller's cache folder.
    static DictionaryPaths Debian(std::string cacheDir);
};

// The Debian packages that bring the data, as the page names them.
inline constexpr const char* kDataPackages[] = {"dict-freedict-eng-ces", "dict-freedict-ces-eng",
                                                "hunspell-en-us", "hunspell-cs"};

struct HeadwordHit {
    std::string headword;
    Direction direction = Direction::EnglishCzech;
    friend bool operator==(const HeadwordHit&, const HeadwordHit&) = default;
};

struct LookupOutcome {
    std::vector<Found> found;
    std::vector<std::string> errors; // Czech, one per damaged or missing file
    // Hunspell was still loading on another thread, so forms only it finds
    // are missing: the same look-up once it is ready may find more.
    bool formsPending = false;
};

struct HeadwordList {
    std::vector<HeadwordHit> hits;
    std::vector<std::string> errors;
};

class Dictionary {
public:
    Dictionary(DictionaryPaths paths, VerbSeam verbs);
    ~Dictionary();

    // Whether the data files of both directions are present (without opening
    // them). When not, MissingDataMessage() says what to install.
    bool DataPresent() const;
    static std::string MissingDataMessage();

    // The entries of both directions for a word or phrase of any length or
    // characters: the language the word more likely belongs to first (see
    // ReviewedData::CzechFirst); within it the dictionary forms of a reviewed
    // form (went -> go, jsem -> být), then the word as typed, then the
    // plausible stems Hunspell finds; a headword spelt otherwise than typed
    // ("Be" for "be") last.
    LookupOutcome Lookup(std::string_view query);
    // Headwords of both directions starting with the prefix (Czech ones with
    // diacritics ignored), at most limit of each direction.
    HeadwordList Headwords(std::string_view prefix, std::size_t limit);

    // Loads Hunspell's dictionaries ahead of need (the Czech one takes well
    // over a second); may run on another thread while this one looks words
    // up. A look-up that needs Hunspell meanwhile waits for it.
    void PrepareWordForms();
    // PrepareWordForms() on a thread of its own, then ready() on that thread.
    // Until then look-ups do not wait for Hunspell: they answer without the
    // forms only it finds and say so (LookupOutcome::formsPending). Call it
    // from the thread that looks words up; a second call does nothing. The
    // destructor waits for the thread.
    void PrepareWordFormsInBackground(std::function<void()> ready);
    bool WordFormsReady() const;
    // Whether Hunspell's dictionary of the language has been loaded (or
    // found missing); the stem cache spares loading the English one for most
    // words.
    bool HunspellLoaded(Language language) const;

    // The reverse index, built or loaded on first need; null when it cannot
    // be had (its error is in the outcome).
    const ReverseIndex* Reverse(std::vector<std::string>& errors);

    // Why the cache folder was not used (in Czech), once a look-up found it
    // unsafe and made a cache in memory instead; empty otherwise.
    const std::string& CacheNotice() const { return m_cacheNotice; }

private:
    struct Side {
        std::optional<DictdIndex> index;
        std::optional<DictZip> text;
        std::string error;
        bool tried = false;
    };

    Side& Open(Side& side, const std::string& indexPath, const std::string& textPath, const char* package);
    Side& English();
    Side& Czech();
    bool FindEnglish(const std::string& lemma, const std::string& query, FormSource source,
                     const std::string& formNote, bool verbForm, LookupOutcome& outcome);
    bool FindCzech(const std::string& lemma, const std::string& query, FormSource source,
                   const std::string& formNote, LookupOutcome& outcome);
    bool EnglishForms(const std::string& query, LookupOutcome& outcome);
    bool CzechForms(const std::string& query, LookupOutcome& outcome);
    bool Stemmed(Language language, const std::string& query, LookupOutcome& outcome);
    void NoteCacheOrigin(CacheOrigin origin);
    void EnglishStems(const std::string& query, LookupOutcome& outcome);
    const ReviewedData& Reviewed() const;
    const StemCache* Stems(LookupOutcome& outcome);
    const StemCache* FrequentStems(Language language, LookupOutcome& outcome);

    DictionaryPaths m_paths;
    VerbSeam m_verbs;
    Side m_english;
    Side m_czech;
    std::optional<ReverseIndex> m_reverse;
    std::string m_reverseError;
    bool m_reverseTried = false;
    std::optional<StemCache> m_stemCache;
    bool m_stemCacheTried = false;
    // Hunspell's stems of each language's frequent words (English, Czech).
    std::optional<StemCache> m_frequentStems[2];
    bool m_frequentStemsTried[2] = {false, false};
    std::string m_cacheNotice;
    HunspellStemmer m_englishStemmer;
    HunspellStemmer m_czechStemmer;
    bool m_preparingInBackground = false;
    std::thread m_preparation; // joined by the destructor
};

} // namespace dict
