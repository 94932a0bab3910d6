// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "DictZip.h"

#include <zlib.h>

#include <algorithm>
#include <utility>

namespace dict {
namespace {

// At most this many inflated chunks stay in m_cache; Chunk() drops the least recently used one
// before adding a new chunk beyond it.
constexpr std::size_t kCachedChunks = 24;

// Little-endian 16-bit value at pos, as gzip stores its header fields: bytes 0x34 0x12 give
// 0x1234. Every caller has already checked that pos + 1 lies inside b.
std::uint32_t Le16(std::string_view b, std::size_t pos) {
    return static_cast<unsigned char>(b[pos]) | (static_cast<unsigned char>(b[pos + 1]) << 8);
}

// Two 16-bit halves, low half first; used for the size field in the gzip trailer.
std::uint32_t Le32(std::string_view b, std::size_t pos) {
    return Le16(b, pos) | (Le16(b, pos + 2) << 16);
}

// Inflates one raw deflate chunk into out, which holds the expected size.
bool InflateChunk(std::string_view in, std::string& out) {
    z_stream stream{};
    // Negative window bits make zlib read raw deflate data with no zlib or gzip wrapper, which is
    // how each chunk sits inside the gzip member.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // One call is enough because out already has the chunk's full inflated size. A chunk ends at a
    // sync flush rather than a stream end, and Z_BUF_ERROR (no further progress possible) is
    // accepted too; what decides is that out was filled exactly, avail_out reaching zero.
    const int status = inflate(&stream, Z_SYNC_FLUSH);
    const bool ok = (status == Z_OK || status == Z_STREAM_END || status == Z_BUF_ERROR) &&
                    stream.avail_out == 0;
    inflateEnd(&stream);
    return ok;
}

} // namespace

// Maps the file, parses the mapped bytes, then hands the mapping to the result, which keeps it for
// as long as the DictZip lives.
Result<DictZip> DictZip::Open(const std::string& path) {
    Result<MappedFile> file = MappedFile::Open(path);
    if (!file)
        return Failure{file.error()};
    Result<DictZip> parsed = Parse(file->bytes(), path);
    if (!parsed)
        return parsed;
    parsed->m_file = std::move(*file);
    return parsed;
}

Result<DictZip> DictZip::FromBytes(std::string_view bytes, std::string name) {
    return Parse(bytes, std::move(name));
}

Failure<std::string> DictZip::Damaged(const std::string& what) const {
    return Failure{"Slovník " + m_name + " je poškozený: " + what + "."};
}

// Checks the gzip header, turns the RA table into the file offset of each compressed chunk and
// derives the text size from the trailer; each failed check returns a Damaged() message naming the
// file.
Result<DictZip> DictZip::Parse(std::string_view b, std::string name) {
    DictZip zip;
    zip.m_bytes = b;
    zip.m_name = std::move(name);
    // Header: magic, method, flags, time, extra flags, system (10 bytes).
    if (b.size() < 18 || static_cast<unsigned char>(b[0]) != 0x1f ||
        static_cast<unsigned char>(b[1]) != 0x8b || b[2] != 8)
        return zip.Damaged("není to soubor gzip");
    // The gzip flag bits used below: 2 header CRC, 4 extra field, 8 file name, 16 comment, as the
    // gzip format defines them.
    const unsigned flags = static_cast<unsigned char>(b[3]);
    if (!(flags & 4))
        return zip.Damaged("chybí tabulka bloků dictzip");
    // The extra field's length follows the fixed 10-byte header; the size check above guarantees
    // that these two bytes exist.
    std::size_t pos = 10;
    const std::size_t extraLength = Le16(b, pos);
    pos += 2;
    if (pos + extraLength > b.size())
        return zip.Damaged("hlavička je useknutá");
    const std::size_t extraEnd = pos + extraLength;
    bool found = false;
    // Each subfield is two id bytes, a 16-bit length and its data; subfields other than RA are
    // skipped by their length.
    while (pos + 4 <= extraEnd) {
        const char id1 = b[pos];
        const char id2 = b[pos + 1];
        const std::size_t fieldLength = Le16(b, pos + 2);
        pos += 4;
        if (pos + fieldLength > extraEnd)
            return zip.Damaged("hlavička je poškozená");
        if (id1 == 'R' && id2 == 'A') {
            if (fieldLength < 6)
                return zip.Damaged("tabulka bloků je poškozená");
            const std::uint32_t version = Le16(b, pos);
            zip.m_chunkLength = Le16(b, pos + 2);
            const std::size_t count = Le16(b, pos + 4);
            // RA holds a version, the chunk length, the chunk count, then one 16-bit compressed
            // size per chunk: a count of 3 needs at least 12 bytes.
            if (version != 1 || zip.m_chunkLength == 0 || fieldLength < 6 + 2 * count)
                return zip.Damaged("tabulka bloků je poškozená");
            zip.m_chunkStarts.reserve(count + 1);
            // Prefix sums of the sizes: sizes 10, 20 and 5 give starts 0, 10 and 30 and the
            // closing 35, so chunk i spans m_chunkStarts[i] to m_chunkStarts[i + 1].
            std::uint64_t start = 0; // relative to the data, fixed up below
            for (std::size_t i = 0; i < count; ++i) {
                zip.m_chunkStarts.push_back(start);
                start += Le16(b, pos + 6 + 2 * i);
            }
            zip.m_chunkStarts.push_back(start);
            found = true;
        }
        pos += fieldLength;
    }
    if (!found)
        return zip.Damaged("chybí tabulka bloků dictzip");
    // The compressed data begins after the optional name, comment and header CRC, which follow the
    // extra field in this order.
    pos = extraEnd;
    for (unsigned flag : {8u, 16u}) { // file name, comment: zero-terminated
        if (!(flags & flag))
            continue;
        const std::size_t end = b.find('\0', pos);
        if (end == std::string_view::npos)
            return zip.Damaged("hlavička je useknutá");
        pos = end + 1;
    }
    if (flags & 2)
        pos += 2; // header checksum
    // Shifts the relative starts so that they index straight into the file's bytes.
    for (std::uint64_t& start : zip.m_chunkStarts)
        start += pos;
    // The chunks and the 8-byte trailer must fit in the file.
    if (zip.m_chunkStarts.back() + 8 > b.size())
        return zip.Damaged("soubor je useknutý");
    const std::uint64_t chunks = zip.m_chunkStarts.size() - 1;
    // The gzip trailer is a CRC32 followed by the inflated size modulo 2^32, so the size is the
    // last four bytes.
    const std::uint64_t trailerSize = Le32(b, b.size() - 4);
    // The trailer keeps the text's size modulo 2^32; the chunk table bounds it.
    if (chunks == 0) {
        zip.m_textSize = 0;
    } else {
        const std::uint64_t fullChunks = (chunks - 1) * zip.m_chunkLength;
        // Only the last chunk may be short. With chunk length 100, three chunks and a trailer size
        // of 250, the full chunks cover 200 and the last holds 50, giving 250; a trailer of 200
        // would leave 0 and is refused. The mask keeps the subtraction right when the trailer size
        // has wrapped past 2^32.
        std::uint64_t lastLength = (trailerSize - fullChunks) & 0xFFFFFFFFu;
        if (lastLength == 0 || lastLength > zip.m_chunkLength)
            return zip.Damaged("délka textu nesouhlasí s tabulkou bloků");
        zip.m_textSize = fullChunks + lastLength;
    }
    // Deflate shrinks at most about 1032 to 1: a table claiming more text than
    // that is damaged, and would only make a reader allocate for nothing.
    const std::uint64_t compressed = zip.m_chunkStarts.back() - zip.m_chunkStarts.front();
    if (zip.m_textSize > compressed * 1032 + 64 * chunks)
        return zip.Damaged("délka textu nesouhlasí s tabulkou bloků");
    return zip;
}

// Returns a pointer into the cache, valid until a later call evicts that entry; Read() copies from
// it before it asks for the next chunk.
Result<const std::string*> DictZip::Chunk(std::size_t number) {
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
        if (it->number == number) {
            // A hit moves to the front without copying, which keeps the list ordered by last use.
            m_cache.splice(m_cache.begin(), m_cache, it);
            return &m_cache.front().text;
        }
    }
    // number must be below the chunk count. Read() guarantees this, because its last chunk index
    // comes from an offset inside the text.
    const std::uint64_t begin = m_chunkStarts[number];
    const std::uint64_t end = m_chunkStarts[number + 1];
    const std::uint64_t textBegin = static_cast<std::uint64_t>(number) * m_chunkLength;
    // Only the last chunk is short: a text of 250 bytes with chunk length 100 makes chunk 2 expect
    // 50 bytes.
    const std::uint64_t expected = std::min<std::uint64_t>(m_chunkLength, m_textSize - textBegin);
    std::string text(expected, '\0');
    if (!InflateChunk(m_bytes.substr(begin, end - begin), text))
        return Damaged("blok " + std::to_string(number + 1) + " nelze rozbalit");
    // Drops the least recently used chunk before adding, so the cache never grows past
    // kCachedChunks.
    if (m_cache.size() >= kCachedChunks)
        m_cache.pop_back();
    m_cache.push_front({number, std::move(text)});
    return &m_cache.front().text;
}

Result<std::string> DictZip::Read(std::uint64_t offset, std::uint64_t length) {
    // Written as length > m_textSize - offset so that offset + length cannot overflow; kMaxRead
    // bounds the allocation that a damaged index line could ask for.
    if (length > kMaxRead || offset > m_textSize || length > m_textSize - offset)
        return Damaged("odkaz z rejstříku vede za konec textu");
    std::string out;
    // Returned early because the last-chunk formula below subtracts 1 from offset + length.
    if (length == 0)
        return out;
    out.reserve(length);
    // With chunk length 100, offset 150 and length 120, first is 1 and last is 269 / 100 = 2.
    // Chunk 1 gives bytes 50 to 100 and chunk 2 gives bytes 0 to 70, 120 in all.
    const std::size_t first = offset / m_chunkLength;
    const std::size_t last = (offset + length - 1) / m_chunkLength;
    for (std::size_t number = first; number <= last; ++number) {
        Result<const std::string*> chunk = Chunk(number);
        if (!chunk)
            return Failure{chunk.error()};
        const std::string& text = **chunk;
        const std::uint64_t chunkBegin = static_cast<std::uint64_t>(number) * m_chunkLength;
        const std::uint64_t from = number == first ? offset - chunkBegin : 0;
        const std::uint64_t to =
            number == last ? offset + length - chunkBegin : static_cast<std::uint64_t>(text.size());
        out.append(text, from, to - from);
    }
    return out;
}

// Inflates each chunk in turn into one reused buffer and leaves the cache alone, so reading the
// whole text does not evict the chunks kept for look-ups.
Result<std::string> DictZip::ReadAll() {
    std::string out;
    out.reserve(m_textSize);
    std::string text;
    const std::size_t chunks = m_chunkStarts.size() - 1;
    for (std::size_t number = 0; number < chunks; ++number) {
        const std::uint64_t textBegin = static_cast<std::uint64_t>(number) * m_chunkLength;
        // Each chunk's expected size is worked out as in Chunk(), so only the last one is shorter.
        text.assign(std::min<std::uint64_t>(m_chunkLength, m_textSize - textBegin), '\0');
        const std::uint64_t begin = m_chunkStarts[number];
        if (!InflateChunk(m_bytes.substr(begin, m_chunkStarts[number + 1] - begin), text))
            return Damaged("blok " + std::to_string(number + 1) + " nelze rozbalit");
        out += text;
    }
    return out;
}

} // namespace dict
