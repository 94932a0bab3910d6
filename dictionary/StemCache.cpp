// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "StemCache.h"

#include "SortedLines.h"
#include "Utf8Text.h"

#include <algorithm>

namespace dict {
namespace {

// Changes whenever what the cache holds does (the rule of LooksInflected
// included), so that an older cache is made anew.
constexpr std::string_view kFormat = "BREVANTA-STEMS 1";
// The format tag for caches built from a given word list, kept apart from kFormat, which is used
// for caches built from the index.
constexpr std::string_view kWordsFormat = "BREVANTA-WORD-STEMS 1";

// A tab or newline in a word or stem would split or end its line, so Find could no longer read it
// back as one field.
bool OneField(std::string_view text) {
    return text.find_first_of("\t\n") == std::string_view::npos;
}

} // namespace

// More than three bytes after lowering, no space, and an English inflection ending: "cats" and
// "walked" pass, "bus" is too short and "ice cream" has a space.
bool LooksInflected(std::string_view word) {
    const std::string lower = Lowercase(word);
    return lower.size() > 3 && lower.find(' ') == std::string::npos &&
           (lower.ends_with("s") || lower.ends_with("ed") || lower.ends_with("ing") ||
            lower.ends_with("er") || lower.ends_with("est"));
}

// Only index headwords that look inflected are stemmed, and they are sorted and deduplicated
// because Find bisects the body bytewise.
Result<std::string> StemCache::BuildBody(const DictdIndex& index, const StemFunction& stems) {
    std::vector<std::string> words;
    Result<Done> walked = index.ForEach([&](const IndexRecord& r) {
        if (LooksInflected(r.headword))
            words.emplace_back(r.headword);
    });
    if (!walked)
        return Failure{walked.error()};
    // std::sort on strings orders bytewise, as the comparison in FirstLineNotBefore does, so the
    // bisection finds every line.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    std::string body;
    for (const std::string& word : words) {
        std::string line = word;
        bool storable = OneField(word);
        for (const std::string& stem : stems(word)) {
            storable = storable && OneField(stem);
            // A failing lookup aborts the whole build rather than leaving a body that lacks some
            // words.
            Result<std::vector<IndexRecord>> records = index.Find(stem);
            if (!records)
                return Failure{records.error()};
            // Only stems the index holds are kept; a word none of whose stems is there still gets
            // a line with the word alone.
            if (!records->empty()) {
                line += '\t';
                line += stem;
            }
        }
        // A word the cache cannot hold is left to Hunspell.
        if (storable) {
            body += line;
            body += '\n';
        }
    }
    return body;
}

// Gives nullopt when ReadCache yields no body for this name, format and sources, leaving the build
// to the caller.
std::optional<StemCache> StemCache::Read(const std::string& cacheDir,
                                         const std::vector<FileStamp>& sources) {
    std::optional<CacheBody> body = ReadCache(cacheDir, kCacheFileName, kFormat, sources);
    if (!body)
        return std::nullopt;
    StemCache cache;
    cache.m_body = std::move(*body);
    cache.m_origin = CacheOrigin::Cache;
    return cache;
}

Result<StemCache> StemCache::Build(const std::string& cacheDir,
                                   const std::vector<FileStamp>& sources, const DictdIndex& index,
                                   const StemFunction& stems) {
    Result<std::string> body = BuildBody(index, stems);
    if (!body)
        return Failure{body.error()};
    StemCache cache;
    cache.m_body = CacheBody(std::move(*body));
    // The origin comes from WriteCache, so the cache is usable from memory whatever the write
    // gives.
    cache.m_origin = WriteCache(cacheDir, kCacheFileName, kFormat, sources, cache.m_body.bytes());
    return cache;
}

std::optional<StemCache> StemCache::ReadWords(const std::string& cacheDir,
                                              const std::string& fileName,
                                              const std::vector<FileStamp>& sources) {
    std::optional<CacheBody> body = ReadCache(cacheDir, fileName, kWordsFormat, sources);
    if (!body)
        return std::nullopt;
    StemCache cache;
    cache.m_body = std::move(*body);
    cache.m_origin = CacheOrigin::Cache;
    return cache;
}

// Unlike BuildBody, keeps every stem without asking an index and cannot fail; an empty stem or one
// with a tab or newline leaves the word out.
StemCache StemCache::BuildWords(const std::string& cacheDir, const std::string& fileName,
                                const std::vector<FileStamp>& sources,
                                const std::vector<std::string>& words, const StemFunction& stems) {
    // Empty words and words with a tab or newline are dropped before sorting, because no line
    // could hold them.
    std::vector<std::string> sorted;
    for (const std::string& word : words)
        if (!word.empty() && OneField(word))
            sorted.push_back(word);
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::string body;
    for (const std::string& word : sorted) {
        std::string line = word;
        bool storable = true;
        for (const std::string& stem : stems(word)) {
            storable = storable && OneField(stem) && !stem.empty();
            line += '\t';
            line += stem;
        }
        if (storable) {
            body += line;
            body += '\n';
        }
    }
    StemCache cache;
    cache.m_body = CacheBody(std::move(body));
    cache.m_origin = WriteCache(cacheDir, fileName, kWordsFormat, sources, cache.m_body.bytes());
    return cache;
}

// Returns nullopt for a word not stored, and an empty vector for one stored with no stems.
std::optional<std::vector<std::string>> StemCache::Find(std::string_view word) const {
    const std::string_view body = m_body.bytes();
    std::size_t pos = FirstLineNotBefore(body, word);
    if (word.empty() || pos >= body.size())
        return std::nullopt;
    std::string_view line = NextLine(body, pos);
    if (TabField(line, 0) != word)
        return std::nullopt;
    std::vector<std::string> stems;
    // For the line "cats\tcat", the first tab is at 4, removing the prefix leaves "cat", and the
    // stems are {"cat"}; no tab then remains and the loop ends.
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t')) {
        line.remove_prefix(tab + 1);
        stems.emplace_back(line.substr(0, line.find('\t')));
    }
    return stems;
}

} // namespace dict
