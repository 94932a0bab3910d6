// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Czech -> English from the English-Czech data: every Czech translation
// pointing back to its English headwords. Built once from the eng-ces files,
// then kept in a cache file that says which data files (size and time) it
// was built from; a cache that is missing, stale or damaged is rebuilt, and
// written atomically (temporary file, then rename).
//
// The body is one line per pair, "loose key TAB Czech TAB English TAB part of
// speech", sorted by the loose key (lower case, no diacritics), so that both
// an exact and a diacritics-blind look-up are a bisection.

#include "CacheFile.h"
#include "DictEntry.h"
#include "DictZip.h"
#include "DictdIndex.h"
#include "MappedFile.h"
#include "Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace dict {

struct ReversePair {
    std::string czech;
    std::string english;
    PartOfSpeech partOfSpeech = PartOfSpeech::Unmarked;
};

class ReverseIndex {
public:
    // The index for the given eng-ces files: read from cacheDir when the
    // cache matches them, otherwise built and (when cacheDir is not empty)
    // written there. A cache that cannot be written is no error: the index
    // then lives only in memory.
    static Result<ReverseIndex> Load(const std::string& cacheDir, DictdIndex& index, DictZip& text);

    static constexpr const char* kCacheFileName = "freedict-ces-reverse.idx";

    // Pairs whose Czech side is the word; when none has its exact spelling,
    // those that match it without diacritics ("zena" -> "žena").
    std::vector<ReversePair> Find(std::string_view czech) const;
    // Distinct Czech words starting with the prefix, diacritics ignored.
    std::vector<std::string> Prefix(std::string_view prefix, std::size_t limit) const;

    CacheOrigin origin() const { return m_origin; }
    std::size_t pairCount() const { return m_body.LineCount(); }
    std::size_t bodyBytes() const { return m_body.bytes().size(); }

    // The body built from the data (exposed for the tests and the benchmark).
    static Result<std::string> BuildBody(DictdIndex& index, DictZip& text);

private:
    CacheBody m_body;
    CacheOrigin m_origin = CacheOrigin::Built;
};

} // namespace dict
