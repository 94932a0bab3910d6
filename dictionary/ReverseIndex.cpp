// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "ReverseIndex.h"

#include "CacheFile.h"
#include "RecordParser.h"
#include "SenseCleaning.h"
#include "SortedLines.h"
#include "Utf8Text.h"

#include <algorithm>
#include <charconv>

namespace dict {
namespace {

// 3: the senses tidied; 4: besides, the part-of-speech numbers moved when
// "člen" and "částice" came.
constexpr std::string_view kFormat = "BREVANTA-REVERSE 4";

// The Czech words a translation stands for: its parts between commas, each
// without remarks in parentheses ("za (dobu, kus)" -> "za").
std::vector<std::string> CzechKeys(const std::string& translation) {
    std::vector<std::string> keys;
    std::string current;
    int depth = 0;
    // Each part loses trailing '.', '!' and '?' marks. Parts that end up empty, that are 80 bytes
    // or longer, or that contain a tab (which would break the tab-separated body line) are
    // dropped.
    const auto flush = [&] {
        std::string key = NormalizeSpaces(current);
        while (!key.empty() && (key.back() == '.' || key.back() == '!' || key.back() == '?'))
            key.pop_back();
        if (!key.empty() && key.size() < 80 && key.find('\t') == std::string::npos)
            keys.push_back(std::move(key));
        current.clear();
    };
    // The depth counts open brackets, so commas inside "(dobu, kus)" do not split and bracketed
    // text is skipped. A stray closer cannot push the depth below 0. For example, "za (dobu, kus);
    // během" gives "za" and "během".
    for (char c : translation) {
        if (c == '(' || c == '[')
            ++depth;
        else if (c == ')' || c == ']')
            depth = std::max(0, depth - 1);
        else if (depth == 0 && (c == ',' || c == ';'))
            flush();
        else if (depth == 0)
            current += c;
    }
    // This flush takes the part after the last separator, or the whole text when there is none.
    flush();
    return keys;
}

} // namespace

Result<std::string> ReverseIndex::BuildBody(DictdIndex& index, DictZip& text) {
    // The whole text is unpacked once; each record is then a slice given by its offset and length.
    Result<std::string> all = text.ReadAll();
    if (!all)
        return Failure{all.error()};
    std::vector<std::string> lines;
    lines.reserve(200000);
    bool outside = false;
    Result<Done> walked = index.ForEach([&](const IndexRecord& r) {
        // Compares the length with the bytes left after the offset instead of adding the two, so a
        // huge offset cannot wrap around. Any record outside the text fails the whole build once
        // the walk is over.
        if (r.offset > all->size() || r.length > all->size() - r.offset) {
            outside = true;
            return;
        }
        const ParsedRecord record =
            ParseRecord(std::string_view(*all).substr(r.offset, r.length));
        // A tab in the headword would shift the fields of the body line.
        if (record.headword.empty() || record.headword.find('\t') != std::string::npos)
            return;
        // A one-word command ("eat! -> jez") would make "jez" read "eat!".
        if (IsOneWordCommand(record))
            return;
        // The part of speech is stored as its enum number; Find turns it back and accepts only
        // numbers up to Unmarked.
        const std::string pos = std::to_string(static_cast<int>(record.partOfSpeech));
        for (const Sense& sense : record.senses) {
            if (IsCommandSense(record, sense))
                continue;
            for (const std::string& czech : CzechKeys(sense.text)) {
                // The loose key comes first, so sorting whole lines orders them by key. Lines with
                // equal keys are then ordered by Czech, then English.
                std::string line = LooseKey(czech);
                line += '\t';
                line += czech;
                line += '\t';
                line += record.headword;
                line += '\t';
                line += pos;
                lines.push_back(std::move(line));
            }
        }
    });
    if (!walked)
        return Failure{walked.error()};
    if (outside)
        return Failure{std::string("Rejstřík anglicko-českého slovníku ukazuje za konec textu slovníku.")};
    std::sort(lines.begin(), lines.end());
    // Identical lines, from a translation repeated in several senses or records, are kept once.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    std::string body;
    // The total is summed first, so the body is allocated only once.
    std::size_t total = 0;
    for (const std::string& line : lines)
        total += line.size() + 1;
    body.reserve(total);
    for (const std::string& line : lines) {
        body += line;
        body += '\n';
    }
    return body;
}

Result<ReverseIndex> ReverseIndex::Load(const std::string& cacheDir, DictdIndex& index, DictZip& text) {
    ReverseIndex reverse;
    // Both data files' stamps go to ReadCache and WriteCache, tying the cache to this pair of
    // files.
    const std::vector<FileStamp> sources = {index.stamp(), text.stamp()};
    if (std::optional<CacheBody> cached = ReadCache(cacheDir, kCacheFileName, kFormat, sources)) {
        reverse.m_body = std::move(*cached);
        reverse.m_origin = CacheOrigin::Cache;
    } else {
        Result<std::string> body = BuildBody(index, text);
        if (!body)
            return Failure{body.error()};
        reverse.m_body = CacheBody(std::move(*body));
        // The origin is whatever WriteCache reports, so it records whether the cache was written.
        reverse.m_origin =
            WriteCache(cacheDir, kCacheFileName, kFormat, sources, reverse.m_body.bytes());
    }
    return reverse;
}

std::vector<ReversePair> ReverseIndex::Find(std::string_view czech) const {
    // The loose key finds the run of lines; the lower-cased spelling then splits exact matches
    // from diacritics-blind ones.
    const std::string key = LooseKey(NormalizeSpaces(czech));
    const std::string exact = Lowercase(NormalizeSpaces(czech));
    std::vector<ReversePair> exactPairs;
    std::vector<ReversePair> loosePairs;
    // An empty key would match the start of every line, so it returns nothing.
    if (key.empty())
        return exactPairs;
    const std::string_view body = m_body.bytes();
    // FirstLineNotBefore lands on the first line whose key is not before the query. Because lines
    // are sorted, every match follows it in one run, ending at the first other key.
    for (std::size_t pos = FirstLineNotBefore(body, key); pos < body.size();) {
        const std::string_view line = NextLine(body, pos);
        if (TabField(line, 0) != key)
            break;
        ReversePair pair{std::string(TabField(line, 1)), std::string(TabField(line, 2)),
                         PartOfSpeech::Unmarked};
        int pos10 = 0;
        const std::string_view number = TabField(line, 3);
        std::from_chars(number.data(), number.data() + number.size(), pos10);
        if (pos10 >= 0 && pos10 <= static_cast<int>(PartOfSpeech::Unmarked))
            pair.partOfSpeech = static_cast<PartOfSpeech>(pos10);
        (Lowercase(pair.czech) == exact ? exactPairs : loosePairs).push_back(std::move(pair));
    }
    // For the query "zena", a "žena" line goes to loosePairs because its lower-cased form differs.
    // Those loose pairs are returned only when no line spells the word exactly.
    return exactPairs.empty() ? loosePairs : exactPairs;
}

std::vector<std::string> ReverseIndex::Prefix(std::string_view prefix, std::size_t limit) const {
    const std::string key = LooseKey(NormalizeSpaces(prefix));
    std::vector<std::string> found;
    if (key.empty())
        return found;
    const std::string_view body = m_body.bytes();
    // All keys starting with the prefix follow the bisection point in one run. The scan stops at
    // the first key without the prefix or once limit distinct words are found.
    for (std::size_t pos = FirstLineNotBefore(body, key);
         pos < body.size() && found.size() < limit;) {
        const std::string_view line = NextLine(body, pos);
        if (!TabField(line, 0).starts_with(key))
            break;
        const std::string czech(TabField(line, 1));
        // Lines for several English words share a Czech word, so each Czech word is kept once, in
        // key order.
        if (std::find(found.begin(), found.end(), czech) == found.end())
            found.push_back(czech);
    }
    return found;
}

} // namespace dict
