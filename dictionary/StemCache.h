// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Hunspell's answers for the English headwords that look inflected
// ("studies", "walked", "better"), kept in a cache file so that looking such
// a word up does not load Hunspell's English dictionary: for every such
// headword of the English-Czech index, those of Hunspell's stems that are
// headwords themselves, in Hunspell's order. A stem that is no headword leads
// to no entry, so leaving it out changes nothing a look-up finds.
//
// Made from the index and Hunspell's two files; a cache made from other
// versions of them, damaged or cut short is made anew (see CacheFile.h).
// The body is one line per headword, "headword TAB stem TAB stem…" (no stem:
// the headword alone), sorted bytewise, so that a look-up is a bisection.

#include "CacheFile.h"
#include "DictdIndex.h"
#include "Result.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dict {

// Whether an English word ends like an inflected form (-s, -ed, -ing, -er,
// -est) and is a single word long enough to be one; only such words found as
// typed are worth asking Hunspell about.
bool LooksInflected(std::string_view word);

class StemCache {
public:
    // Hunspell's stems of a word other than the word itself.
    using StemFunction = std::function<std::vector<std::string>(const std::string& word)>;

    static constexpr const char* kCacheFileName = "freedict-eng-stems.idx";

    // The cache in cacheDir when it was made from these sources (the index's
    // stamp, then Hunspell's .aff and .dic); nothing when there is none that
    // matches.
    static std::optional<StemCache> Read(const std::string& cacheDir,
                                         const std::vector<FileStamp>& sources);
    // Made from the index and Hunspell and, when cacheDir is not empty,
    // written there; a cache that cannot be written is no error.
    static Result<StemCache> Build(const std::string& cacheDir,
                                   const std::vector<FileStamp>& sources, const DictdIndex& index,
                                   const StemFunction& stems);

    // The cache of a list of words (a language's frequency list) instead of
    // the index's headwords: every stem of Hunspell kept, in a file of its
    // own name. The sources name Hunspell's files and the list.
    static std::optional<StemCache> ReadWords(const std::string& cacheDir,
                                              const std::string& fileName,
                                              const std::vector<FileStamp>& sources);
    static StemCache BuildWords(const std::string& cacheDir, const std::string& fileName,
                                const std::vector<FileStamp>& sources,
                                const std::vector<std::string>& words, const StemFunction& stems);
    static constexpr const char* kEnglishWordsFileName = "hunspell-en-frequent-stems.idx";
    static constexpr const char* kCzechWordsFileName = "hunspell-cs-frequent-stems.idx";

    // The stems that are headwords, when the word is one the cache answers
    // for (spelled exactly as the index spells it); nothing otherwise.
    std::optional<std::vector<std::string>> Find(std::string_view word) const;

    CacheOrigin origin() const { return m_origin; }
    std::size_t wordCount() const { return m_body.LineCount(); }

    // The body made from the data (exposed for the tests).
    static Result<std::string> BuildBody(const DictdIndex& index, const StemFunction& stems);

private:
    CacheBody m_body;
    CacheOrigin m_origin = CacheOrigin::Built;
};

} // namespace dict
