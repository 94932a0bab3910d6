// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// A read-only memory map of a whole file; the map lives as long as the object.

#include "Result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace dict {

// Size and modification time, to tell whether a data file has changed.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t mtimeNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

Result<FileStamp> StampOf(const std::string& path);

class MappedFile {
public:
    MappedFile() = default;
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    // An empty file is an error: no dictionary file is ever empty. Anything
    // but a regular file (a FIFO, a device) is refused, never waited on.
    // readWhole maps every page at once, for a file that is read through
    // (cheaper than a page fault each).
    static Result<MappedFile> Open(const std::string& path, bool readWhole = false);

    std::string_view bytes() const { return {m_data, m_size}; }
    const FileStamp& stamp() const { return m_stamp; }

private:
    const char* m_data = nullptr;
    std::size_t m_size = 0;
    FileStamp m_stamp;
};

} // namespace dict
