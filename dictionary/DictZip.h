// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// A dictzip file (".dict.dz"): a gzip file whose header's extra field "RA"
// lists the compressed size of each chunk of the text; every chunk is
// deflated on its own, so a piece of the text is read by inflating only the
// chunks it spans. A few inflated chunks are kept for the next read.

#include "MappedFile.h"
#include "Result.h"

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace dict {

class DictZip {
public:
    static Result<DictZip> Open(const std::string& path);
    // Over bytes already in memory (tests, the fuzz target); the caller keeps
    // them alive.
    static Result<DictZip> FromBytes(std::string_view bytes, std::string name);

    // The text from offset, length bytes long. Fails when the range lies past
    // the end of the text or a chunk it needs does not inflate.
    Result<std::string> Read(std::uint64_t offset, std::uint64_t length);
    // The whole text, inflated chunk after chunk (building the reverse index).
    Result<std::string> ReadAll();

    std::uint64_t textSize() const { return m_textSize; }
    const FileStamp& stamp() const { return m_file.stamp(); }

    // An entry longer than this is taken for a damaged index line.
    static constexpr std::uint64_t kMaxRead = 1 << 20;

private:
    static Result<DictZip> Parse(std::string_view bytes, std::string name);
    Result<const std::string*> Chunk(std::size_t number);
    Failure<std::string> Damaged(const std::string& what) const;

    struct CachedChunk {
        std::size_t number;
        std::string text;
    };

    MappedFile m_file;
    std::string_view m_bytes;
    std::string m_name;
    std::size_t m_chunkLength = 0;
    std::vector<std::uint64_t> m_chunkStarts; // compressed offsets; one more than chunks
    std::uint64_t m_textSize = 0;
    std::list<CachedChunk> m_cache; // most recent first
};

} // namespace dict
