// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The dictionary's cache files (the Czech reverse index, the English stems):
// one header line naming the format, the size and time of every data file the
// cache was made from, the body's length and a checksum of it, then the body.
// A cache whose header does not match is ignored and made anew; a new one is
// written beside its final name and renamed into place, so that a reader
// sees the old file or the whole new one.

#include "MappedFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dict {

// Where a cached structure came from this time.
enum class CacheOrigin { Cache, Built, BuiltNotCached };

// A cache's body: the cache file past its header, mapped, or a body just
// made. The mapping stays valid when the file is replaced (a new cache is
// renamed over it, never written into it).
class CacheBody {
public:
    CacheBody() = default;
    explicit CacheBody(std::string made) : m_made(std::move(made)) {}

    std::string_view bytes() const {
        return m_file.bytes().empty() ? m_made : m_file.bytes().substr(m_start);
    }
    std::size_t LineCount() const;

private:
    friend std::optional<CacheBody> ReadCache(const std::string&, const std::string&,
                                              std::string_view, const std::vector<FileStamp>&);
    MappedFile m_file;
    std::size_t m_start = 0;
    std::string m_made;
};

// The body of the cache file dir/name when its header matches the format,
// the sources and the body itself; nothing when dir is empty or the file is
// missing, stale, cut short, damaged or not a regular file.
std::optional<CacheBody> ReadCache(const std::string& dir, const std::string& name,
                                   std::string_view format, const std::vector<FileStamp>& sources);

// Writes a body just made as the cache file dir/name, atomically, creating
// dir (and its parents) when missing. Built when it was written;
// BuiltNotCached when dir is empty or the file cannot be written (nothing is
// left behind then).
CacheOrigin WriteCache(const std::string& dir, const std::string& name, std::string_view format,
                       const std::vector<FileStamp>& sources, std::string_view body);

} // namespace dict
