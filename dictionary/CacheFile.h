// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The dictionary's cache files (the Czech reverse index, the English stems):
// one header line naming the format, the size and time of every data file the
// cache was made from, the body's length and a checksum of it, then the body.
// A cache whose header does not match is ignored and made anew; a new one is
// written beside its final name and renamed into place, so that a reader
// sees the old file or the whole new one.
//
// A cache is read whole into memory, never mapped: a file cut short while
// the program runs then cannot take the program down with it. The folder is
// used only when it is the user's own and no one else may write into it,
// and neither it nor a cache file may be a symbolic link; in a folder that
// fails this the caches are made in memory only and nothing there is read or
// written.

#include "MappedFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dict {

// Where a cached structure came from this time. FolderRefused: made in
// memory because the cache folder is not safe to use (CacheFolderProblem
// says why).
enum class CacheOrigin { Cache, Built, BuiltNotCached, FolderRefused };

// A cache's body: the cache file past its header, or a body just made.
class CacheBody {
public:
    CacheBody() = default;
    explicit CacheBody(std::string made) : m_text(std::move(made)) {}

    std::string_view bytes() const { return std::string_view(m_text).substr(m_start); }
    std::size_t LineCount() const;

private:
    friend std::optional<CacheBody> ReadCache(const std::string&, const std::string&,
                                              std::string_view, const std::vector<FileStamp>&);
    std::string m_text;
    std::size_t m_start = 0;
};

// Why the folder dir must not hold caches (in Czech): someone else owns it,
// others may write into it, it is a symbolic link or no folder. Empty when
// it is fit for them or does not exist yet.
std::string CacheFolderProblem(const std::string& dir);

// The body of the cache file dir/name when its header matches the format,
// the sources and the body itself; nothing when dir is empty or unsafe (see
// CacheFolderProblem) or the file is missing, stale, cut short, damaged, not
// a regular file or not the user's own.
std::optional<CacheBody> ReadCache(const std::string& dir, const std::string& name,
                                   std::string_view format, const std::vector<FileStamp>& sources);

// Writes a body just made as the cache file dir/name, atomically, creating
// dir (and its parents) when missing; temporary files of earlier writes of
// the same cache whose processes have died are removed first. Built when it
// was written; BuiltNotCached when dir is empty or the file cannot be
// written (nothing is left behind then); FolderRefused when dir is unsafe.
CacheOrigin WriteCache(const std::string& dir, const std::string& name, std::string_view format,
                       const std::vector<FileStamp>& sources, std::string_view body);

} // namespace dict
