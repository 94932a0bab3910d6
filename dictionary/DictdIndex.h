// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// A dictd ".index" file: one entry a line, "headword TAB offset TAB length",
// the numbers in dictd's base64 digits, the lines sorted by dictd's key (case
// folded, only letters, digits and spaces). The file is memory-mapped and
// searched by bisection; nothing is parsed until a look-up reaches it, and a
// damaged line (a last one without its line end included) is reported by the
// look-up that meets it.

#include "MappedFile.h"
#include "Result.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dict {

struct IndexRecord {
    std::string_view headword; // as the index spells it; points into the map
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

// Decodes dictd's base64 number ("A".."/" = 0..63, most significant first).
// Fails on an empty text, a character outside the alphabet or more than
// eight digits.
bool DecodeDictdNumber(std::string_view digits, std::uint64_t& value);

// Splits one line (without its newline) into a record; false when it is not
// "headword TAB number TAB number".
bool ParseIndexLine(std::string_view line, IndexRecord& record);

class DictdIndex {
public:
    static Result<DictdIndex> Open(const std::string& path);
    // Over bytes already in memory (tests, the fuzz target); the caller keeps
    // them alive.
    static DictdIndex FromBytes(std::string_view bytes, std::string name);

    // Every record whose headword has the same dictd key as the query's.
    Result<std::vector<IndexRecord>> Find(std::string_view query) const;
    // Distinct headwords whose key starts with the query's key, in index
    // order, at most limit of them.
    Result<std::vector<std::string>> Prefix(std::string_view query, std::size_t limit) const;
    // Every record in file order; stops at the first damaged line with its
    // message. Lines of the database's own information ("00database...") are
    // skipped.
    Result<Done> ForEach(const std::function<void(const IndexRecord&)>& visit) const;

    const FileStamp& stamp() const { return m_file.stamp(); }
    std::string_view bytes() const { return m_bytes; }

private:
    std::string_view LineAt(std::size_t pos, std::size_t& next) const;
    // The start of the first line whose key is not less than key.
    Result<std::size_t> LowerBound(std::string_view key) const;
    // ParseIndexLine() for a line of this index; false for a last line cut
    // short.
    bool ParseAt(std::string_view line, IndexRecord& record) const;
    Failure<std::string> Damaged(std::size_t pos) const;

    MappedFile m_file;
    std::string_view m_bytes;
    std::string m_name;
};

} // namespace dict
