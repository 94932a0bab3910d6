// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "DictdIndex.h"

#include "SortedLines.h"
#include "Utf8Text.h"

#include <algorithm>
#include <utility>

namespace dict {
namespace {

// Maps one character of dictd's number alphabet to its value: A–Z give 0–25, a–z 26–51, 0–9 52–61,
// '+' 62 and '/' 63. Any other character gives -1, and the caller then refuses the number.
int DigitValue(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// dictd keeps the database's own name and description under headwords that begin like this;
// look-ups and walks leave such records out.
bool IsInformationLine(std::string_view headword) {
    return headword.starts_with("00database") || headword.starts_with("00-database");
}

} // namespace

bool DecodeDictdNumber(std::string_view digits, std::uint64_t& value) {
    // Eight digits of 6 bits make at most 48 bits, so v cannot overflow; value is written only on
    // success.
    if (digits.empty() || digits.size() > 8)
        return false;
    std::uint64_t v = 0;
    for (char c : digits) {
        const int d = DigitValue(c);
        if (d < 0)
            return false;
        // Most significant digit first: "BA" is 1 × 64 + 0 = 64, and "Bc" is 64 + 28 = 92.
        v = v * 64 + static_cast<std::uint64_t>(d);
    }
    value = v;
    return true;
}

bool ParseIndexLine(std::string_view line, IndexRecord& record) {
    // Drops the CR of a CRLF line end so that the length column still decodes.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const std::size_t tab1 = line.find('\t');
    if (tab1 == std::string_view::npos)
        return false;
    const std::size_t tab2 = line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos)
        return false;
    // Everything after the second tab is the length, up to an optional third tab.
    std::string_view lengthDigits = line.substr(tab2 + 1);
    // Some indexes carry a fourth column (the original headword); it is not
    // needed here.
    if (const std::size_t tab3 = lengthDigits.find('\t'); tab3 != std::string_view::npos)
        lengthDigits = lengthDigits.substr(0, tab3);
    // Filled in a local copy, so record is left unchanged when either number fails to decode.
    IndexRecord r;
    r.headword = line.substr(0, tab1);
    if (!DecodeDictdNumber(line.substr(tab1 + 1, tab2 - tab1 - 1), r.offset) ||
        !DecodeDictdNumber(lengthDigits, r.length))
        return false;
    record = r;
    return true;
}

Result<DictdIndex> DictdIndex::Open(const std::string& path) {
    Result<MappedFile> file = MappedFile::Open(path);
    if (!file)
        return Failure{file.error()};
    DictdIndex index;
    index.m_file = std::move(*file);
    index.m_bytes = index.m_file.bytes();
    index.m_name = path;
    // A cheap check only: a file without a single tab cannot hold any index line. Other damage
    // shows up later, when a look-up parses the line.
    if (index.m_bytes.find('\t') == std::string_view::npos)
        return Failure{"Rejstřík slovníku " + path + " je poškozený: není to rejstřík dictd."};
    return index;
}

// m_file stays default here, so the index reads only the caller's bytes.
DictdIndex DictdIndex::FromBytes(std::string_view bytes, std::string name) {
    DictdIndex index;
    index.m_bytes = bytes;
    index.m_name = std::move(name);
    return index;
}

std::string_view DictdIndex::LineAt(std::size_t pos, std::size_t& next) const {
    next = pos;
    return NextLine(m_bytes, next);
}

bool DictdIndex::ParseAt(std::string_view line, IndexRecord& record) const {
    // A last line without its line end was cut short (a copy or download
    // that stopped): its length may be cut too, and the entry would be read
    // wrongly.
    const bool cut = line.data() + line.size() == m_bytes.data() + m_bytes.size() &&
                     m_bytes.back() != '\n';
    // The line's end is compared with the buffer's end, so only the very last line can count as
    // cut, and only when the file does not end in a newline.
    return !cut && ParseIndexLine(line, record);
}

Failure<std::string> DictdIndex::Damaged(std::size_t pos) const {
    const std::size_t line = static_cast<std::size_t>(
        std::count(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
    return Failure{"Rejstřík slovníku " + m_name + " je poškozený (řádek " +
                   std::to_string(line + 1) + ")."};
}

Result<std::size_t> DictdIndex::LowerBound(std::string_view key) const {
    // lo is always a line start whose predecessors are all less than key; hi
    // is a line start (or the end) not less than key.
    std::size_t lo = 0;
    std::size_t hi = m_bytes.size();
    while (lo < hi) {
        // Bisects by byte position and parses one whole line from the start that LineStart gives.
        // Lines differ in length, so the probe is not always the middle line.
        const std::size_t start = LineStart(m_bytes, lo, lo + (hi - lo) / 2);
        std::size_t next = 0;
        const std::string_view line = LineAt(start, next);
        IndexRecord record;
        if (!ParseAt(line, record)) {
            // A trailing empty line is treated as coming after every key rather than as damage;
            // any other line that does not parse ends the search with its line number.
            if (line.empty() && next == m_bytes.size()) { // a final empty line
                hi = start;
                continue;
            }
            return Damaged(start);
        }
        // Keys are compared, not headwords, because the file is sorted by key. An equal key moves
        // hi down, so lo ends at the first line of a run of equal keys.
        if (DictdKey(record.headword) < key)
            lo = next;
        else
            hi = start;
    }
    return lo;
}

Result<std::vector<IndexRecord>> DictdIndex::Find(std::string_view query) const {
    const std::string key = DictdKey(query);
    std::vector<IndexRecord> found;
    // A query without letters or digits has an empty key, and no records are returned for it
    // without searching.
    if (key.empty())
        return found;
    Result<std::size_t> start = LowerBound(key);
    if (!start)
        return Failure{start.error()};
    // Lines with the same key follow the lower bound one after another, so the walk stops at the
    // first key that differs; "its" and "it's" share a key and both come back.
    for (std::size_t pos = *start, next = 0; pos < m_bytes.size(); pos = next) {
        const std::string_view line = LineAt(pos, next);
        IndexRecord record;
        if (!ParseAt(line, record)) {
            if (line.empty() && next == m_bytes.size())
                break;
            return Damaged(pos);
        }
        if (DictdKey(record.headword) != key)
            break;
        // Information lines are skipped rather than ending the walk, since a later line may still
        // share the key.
        if (!IsInformationLine(record.headword))
            found.push_back(record);
    }
    return found;
}

Result<std::vector<std::string>> DictdIndex::Prefix(std::string_view query, std::size_t limit) const {
    const std::string key = DictdKey(query);
    std::vector<std::string> found;
    if (key.empty() || limit == 0)
        return found;
    Result<std::size_t> start = LowerBound(key);
    if (!start)
        return Failure{start.error()};
    // The limit counts distinct headwords, so repeated lines do not use it up.
    for (std::size_t pos = *start, next = 0; pos < m_bytes.size() && found.size() < limit; pos = next) {
        const std::string_view line = LineAt(pos, next);
        IndexRecord record;
        if (!ParseAt(line, record)) {
            if (line.empty() && next == m_bytes.size())
                break;
            return Damaged(pos);
        }
        // With the file sorted by key, every line with the prefix follows the lower bound without
        // a gap, so the first key that does not match ends the walk.
        if (!DictdKey(record.headword).starts_with(key))
            break;
        if (IsInformationLine(record.headword))
            continue;
        // Compares only with the last word kept, so a headword repeated on consecutive lines
        // appears once.
        if (found.empty() || found.back() != record.headword)
            found.emplace_back(record.headword);
    }
    return found;
}

// Walks from the first byte without bisection, a full scan of the file; Dictionary::Headwords()
// uses it for loose matching that the key order cannot serve.
Result<Done> DictdIndex::ForEach(const std::function<void(const IndexRecord&)>& visit) const {
    for (std::size_t pos = 0, next = 0; pos < m_bytes.size(); pos = next) {
        const std::string_view line = LineAt(pos, next);
        IndexRecord record;
        if (!ParseAt(line, record))
            return Damaged(pos);
        // Records with an empty headword are skipped along with the information lines.
        if (record.headword.empty() || IsInformationLine(record.headword))
            continue;
        visit(record);
    }
    return Done{};
}

} // namespace dict
