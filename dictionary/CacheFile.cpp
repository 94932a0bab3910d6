// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "CacheFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dict {
namespace {

constexpr std::size_t kMaxCacheSize = 256u << 20;

// A checksum of the body: FNV-1a's constants over eight-byte words, in four
// independent lanes so that the processor overlaps them; checking a 5 MB
// cache then costs well under a millisecond.
std::uint64_t BodyHash(std::string_view bytes) {
    std::uint64_t lanes[4] = {14695981039346656037ull, 1, 2, 3};
    std::size_t pos = 0;
    for (; pos + 32 <= bytes.size(); pos += 32) {
        for (int lane = 0; lane < 4; ++lane) {
            std::uint64_t word;
            std::memcpy(&word, bytes.data() + pos + 8 * lane, 8);
            lanes[lane] = (lanes[lane] ^ word) * 1099511628211ull;
            lanes[lane] ^= lanes[lane] >> 29;
        }
    }
    std::uint64_t hash = lanes[0];
    for (int lane = 1; lane < 4; ++lane)
        hash = ((hash ^ lanes[lane]) * 1099511628211ull) ^ (hash >> 31);
    for (; pos < bytes.size(); ++pos)
        hash = (hash ^ static_cast<unsigned char>(bytes[pos])) * 1099511628211ull;
    return hash ^ bytes.size();
}

bool MakeFolders(const std::string& dir) {
    for (std::size_t pos = 1; pos <= dir.size(); ++pos) {
        if (pos == dir.size() || dir[pos] == '/') {
            const std::string path = dir.substr(0, pos);
            if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
                return false;
        }
    }
    return true;
}

// The header line, with its newline.
std::string CacheHeader(std::string_view format, const std::vector<FileStamp>& sources,
                        std::string_view body) {
    std::string header(format);
    char number[64];
    for (const FileStamp& stamp : sources) {
        std::snprintf(number, sizeof number, " %llu %lld",
                      static_cast<unsigned long long>(stamp.size),
                      static_cast<long long>(stamp.mtimeNs));
        header += number;
    }
    std::snprintf(number, sizeof number, " %zu %016llx\n", body.size(),
                  static_cast<unsigned long long>(BodyHash(body)));
    header += number;
    return header;
}

bool WriteAtomically(const std::string& dir, const std::string& name, std::string_view header,
                     std::string_view body) {
    if (!MakeFolders(dir))
        return false;
    const std::string final = dir + "/" + name;
    // Two dictionaries of one process (the page's and the search field's)
    // may write the same cache at once: each write has a file of its own.
    static std::atomic<unsigned> writes{0};
    const std::string temporary =
        final + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(writes.fetch_add(1));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = true;
    for (std::string_view part : {header, body}) {
        while (ok && !part.empty()) {
            const ssize_t n = ::write(fd, part.data(), part.size());
            if (n < 0 && errno == EINTR)
                continue;
            ok = n > 0;
            if (ok)
                part.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), final.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

} // namespace

std::size_t CacheBody::LineCount() const {
    const std::string_view body = bytes();
    return static_cast<std::size_t>(std::count(body.begin(), body.end(), '\n'));
}

std::optional<CacheBody> ReadCache(const std::string& dir, const std::string& name,
                                   std::string_view format, const std::vector<FileStamp>& sources) {
    if (dir.empty())
        return std::nullopt;
    Result<MappedFile> file = MappedFile::Open(dir + "/" + name, true);
    if (!file || file->bytes().size() > kMaxCacheSize)
        return std::nullopt;
    const std::string_view bytes = file->bytes();
    const std::size_t newline = bytes.find('\n');
    if (newline == std::string_view::npos ||
        bytes.substr(0, newline + 1) != CacheHeader(format, sources, bytes.substr(newline + 1)))
        return std::nullopt;
    CacheBody body;
    body.m_file = std::move(*file);
    body.m_start = newline + 1;
    return body;
}

CacheOrigin WriteCache(const std::string& dir, const std::string& name, std::string_view format,
                       const std::vector<FileStamp>& sources, std::string_view body) {
    const bool written =
        !dir.empty() && WriteAtomically(dir, name, CacheHeader(format, sources, body), body);
    return written ? CacheOrigin::Built : CacheOrigin::BuiltNotCached;
}

} // namespace dict
