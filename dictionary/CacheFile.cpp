// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "CacheFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <charconv>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dict {
namespace {

// 256 << 20 is 268,435,456 bytes; ReadOwnFile turns down any larger file, so such a cache counts
// as absent and is made anew.
constexpr std::size_t kMaxCacheSize = 256u << 20;
// WriteAtomically builds temporary names with this mark and TemporaryOwner parses them back, so
// both must read the same text.
constexpr const char* kTemporaryMark = ".tmp-";

// A checksum of the body: FNV-1a's constants over eight-byte words, in four
// independent lanes so that the processor overlaps them; checking a 5 MB
// cache then costs well under a millisecond.
std::uint64_t BodyHash(std::string_view bytes) {
    // Only lane 0 starts at FNV's offset; the other three start at distinct values, so lanes fed
    // the same words still end apart.
    std::uint64_t lanes[4] = {14695981039346656037ull, 1, 2, 3};
    std::size_t pos = 0;
    // Each pass takes 32 bytes as four 8-byte words, one per lane; a 70-byte body runs two passes
    // over bytes 0–63 and leaves 6 bytes for the byte-wise loop below.
    for (; pos + 32 <= bytes.size(); pos += 32) {
        for (int lane = 0; lane < 4; ++lane) {
            std::uint64_t word;
            // memcpy reads the word at any alignment; its value follows the machine's byte order,
            // so a cache made on a machine of the other order fails its header check and is
            // rebuilt.
            std::memcpy(&word, bytes.data() + pos + 8 * lane, 8);
            lanes[lane] = (lanes[lane] ^ word) * 1099511628211ull;
            // A multiply only carries bits upward, so the shift folds the high bits back into the
            // low ones before the next word.
            lanes[lane] ^= lanes[lane] >> 29;
        }
    }
    // The lanes are joined in a fixed order, so the hash also depends on which lane took which
    // word.
    std::uint64_t hash = lanes[0];
    for (int lane = 1; lane < 4; ++lane)
        hash = ((hash ^ lanes[lane]) * 1099511628211ull) ^ (hash >> 31);
    // The tail shorter than 32 bytes, or a whole body under 32 bytes, is hashed one byte at a
    // time.
    for (; pos < bytes.size(); ++pos)
        hash = (hash ^ static_cast<unsigned char>(bytes[pos])) * 1099511628211ull;
    return hash ^ bytes.size();
}

// Creates each prefix that ends before a '/' and then dir itself: "/a/b" gives mkdir "/a" and then
// "/a/b". Starting at 1 skips the root's slash, and EEXIST lets folders that are already there
// pass. Mode 0700 leaves the group and others no write bit, which OpenFolder requires.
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
    // ReadCache builds this same string from the current sources and the body it read and compares
    // the two, so a change in any source's size or time, in their count or order, or in the body
    // makes the cache stale.
    std::string header(format);
    // 64 bytes hold the largest pair: two numbers of at most 20 digits each, a sign and two
    // spaces.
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

// The cache folder, opened without following a link in its place and
// checked; every file in it is then reached through fd, so that nothing
// swapped into the path afterwards is used.
struct Folder {
    // Missing: the path does not exist (ENOENT). Unusable: another failure, with no message.
    // Refused: the path is there but unfit, with problem set. Only Usable has an open, checked fd.
    enum class State { Usable, Missing, Unusable, Refused };
    State state = State::Missing;
    int fd = -1;
    std::string problem; // Refused: why, in Czech

    Folder() = default;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    // The folder owns fd, and copying is deleted, so it is closed exactly once.
    ~Folder() {
        if (fd >= 0)
            ::close(fd);
    }
};

std::string Refusal(const std::string& dir, const char* why) {
    return "Mezipaměť slovníku ve složce " + dir + " se nepoužije (" + why +
           "); pomocné rejstříky se sestaví jen v paměti.";
}

// WriteCache calls this a second time on the same Folder only after Missing, when fd is still -1.
void OpenFolder(const std::string& dir, Folder& folder) {
    // O_NOFOLLOW makes the open fail when the last component is a symbolic link; O_DIRECTORY makes
    // it fail on anything but a directory.
    folder.fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder.fd < 0) {
        // errno is kept before lstat can overwrite it.
        const int error = errno;
        struct stat st {};
        if (::lstat(dir.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            folder.state = Folder::State::Refused;
            folder.problem = Refusal(dir, "je to symbolický odkaz");
        } else {
            folder.state = error == ENOENT ? Folder::State::Missing : Folder::State::Unusable;
        }
        return;
    }
    struct stat st {};
    // The checks run on the opened fd, not on the path, so they describe the very folder that
    // later files are reached through.
    if (::fstat(folder.fd, &st) != 0) {
        folder.state = Folder::State::Unusable;
    } else if (st.st_uid != ::geteuid()) {
        folder.state = Folder::State::Refused;
        folder.problem = Refusal(dir, "patří jinému uživateli");
    } else if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        folder.state = Folder::State::Refused;
        folder.problem = Refusal(dir, "mohou do ní zapisovat i jiní uživatelé");
    } else {
        folder.state = Folder::State::Usable;
    }
}

// Reads a whole regular file of the user's own into memory; nothing when it
// is anything else, empty, too large or changes length while read.
std::optional<std::string> ReadOwnFile(int dirFd, const std::string& name) {
    // openat resolves the name inside the checked folder. O_NOFOLLOW refuses a link, and
    // O_NONBLOCK keeps the open of a FIFO put under this name from blocking.
    const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        st.st_size > 0 && static_cast<std::uint64_t>(st.st_size) <= kMaxCacheSize) {
        std::string text(static_cast<std::size_t>(st.st_size), '\0');
        std::size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            // A read cut by a signal is retried. An early end (the file shrank) or an error stops
            // the loop, and the short count then leaves bytes empty.
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        if (got == text.size())
            bytes = std::move(text);
    }
    ::close(fd);
    return bytes;
}

// "name.tmp-PID-N": a temporary file of a write of this cache by process PID.
pid_t TemporaryOwner(std::string_view entry, std::string_view name) {
    // For name "stems", the entry "stems.tmp-4321-0" gives 4321; "stems.tmp-4321" (no dash after
    // the number) and "stems.tmp-x-0" give 0.
    const std::string prefix = std::string(name) + kTemporaryMark;
    if (!entry.starts_with(prefix))
        return 0;
    entry.remove_prefix(prefix.size());
    pid_t pid = 0;
    // A leading '-' parses as a negative pid; RemoveDeadTemporaries keeps only pid > 0.
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), pid);
    if (error != std::errc() || end == entry.data() || end == entry.data() + entry.size() ||
        *end != '-')
        return 0;
    return pid;
}

// Removes what writes of this cache by processes no longer alive left
// behind (killed while writing, or the machine went down).
void RemoveDeadTemporaries(int dirFd, const std::string& name) {
    // fdopendir takes over the descriptor it is given and closedir closes it, so a duplicate is
    // listed and dirFd stays open for unlinkat.
    const int listFd = ::dup(dirFd);
    if (listFd < 0)
        return;
    DIR* list = ::fdopendir(listFd);
    if (!list) {
        ::close(listFd);
        return;
    }
    // Names are collected first and removed only after the listing is closed, so the folder does
    // not change under readdir.
    std::vector<std::string> dead;
    while (const dirent* entry = ::readdir(list)) {
        const pid_t pid = TemporaryOwner(entry->d_name, name);
        // kill with signal 0 only asks whether the process exists. Only ESRCH counts as dead; a
        // live process of another user (EPERM) keeps its file. This process's own temporaries may
        // belong to another of its writes in progress, so they are skipped.
        if (pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH)
            dead.emplace_back(entry->d_name);
    }
    ::closedir(list);
    for (const std::string& entry : dead)
        ::unlinkat(dirFd, entry.c_str(), 0);
}

bool WriteAtomically(int dirFd, const std::string& name, std::string_view header,
                     std::string_view body) {
    // Two dictionaries of one process (the page's and the search field's)
    // may write the same cache at once: each write has a file of its own.
    static std::atomic<unsigned> writes{0};
    // Gives "name.tmp-PID-N" with N from a process-wide counter, so two writes in one process get
    // distinct files; TemporaryOwner relies on this form.
    const std::string temporary = name + kTemporaryMark + std::to_string(::getpid()) + "-" +
                                  std::to_string(writes.fetch_add(1));
    // O_EXCL fails when the name already exists, so an existing file is never reused; 0600 gives
    // access to the owner only.
    const int fd = ::openat(dirFd, temporary.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = true;
    // The header goes first, then the body. A partial write continues with the rest, and a write
    // of 0 bytes counts as failure so that the loop ends.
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
    // fsync runs before the rename, so that the new name is not given to a file whose data has not
    // yet reached the disk.
    ok = ok && ::fsync(fd) == 0;
    // close runs even after a failed write, and its own failure also counts.
    ok = (::close(fd) == 0) && ok;
    // renameat replaces the old cache in one step, so a reader sees the whole old file or the
    // whole new one.
    ok = ok && ::renameat(dirFd, temporary.c_str(), dirFd, name.c_str()) == 0;
    if (!ok)
        ::unlinkat(dirFd, temporary.c_str(), 0);
    return ok;
}

} // namespace

// Counts the '\n' bytes in the body: a last line without a newline is not counted.
std::size_t CacheBody::LineCount() const {
    const std::string_view body = bytes();
    return static_cast<std::size_t>(std::count(body.begin(), body.end(), '\n'));
}

// An empty dir means no cache folder at all, so there is nothing to report; a Missing or Unusable
// folder also gives an empty string, because only Refused sets problem.
std::string CacheFolderProblem(const std::string& dir) {
    if (dir.empty())
        return {};
    Folder folder;
    OpenFolder(dir, folder);
    return folder.problem;
}

std::optional<CacheBody> ReadCache(const std::string& dir, const std::string& name,
                                   std::string_view format, const std::vector<FileStamp>& sources) {
    if (dir.empty())
        return std::nullopt;
    Folder folder;
    OpenFolder(dir, folder);
    if (folder.state != Folder::State::Usable)
        return std::nullopt;
    std::optional<std::string> file = ReadOwnFile(folder.fd, name);
    if (!file)
        return std::nullopt;
    const std::string_view bytes = *file;
    // The header ends at the first newline. It must equal one rebuilt from the current format and
    // sources and from the body just read, so the body's length and hash are checked here too.
    const std::size_t newline = bytes.find('\n');
    if (newline == std::string_view::npos ||
        bytes.substr(0, newline + 1) != CacheHeader(format, sources, bytes.substr(newline + 1)))
        return std::nullopt;
    CacheBody body;
    // The body keeps the whole file text and the offset past the header; bytes() views the body
    // without copying it.
    body.m_text = std::move(*file);
    body.m_start = newline + 1;
    return body;
}

CacheOrigin WriteCache(const std::string& dir, const std::string& name, std::string_view format,
                       const std::vector<FileStamp>& sources, std::string_view body) {
    if (dir.empty())
        return CacheOrigin::BuiltNotCached;
    Folder folder;
    OpenFolder(dir, folder);
    // When mkdir fails, the second open reports Missing or Unusable again, and the result is
    // BuiltNotCached.
    if (folder.state == Folder::State::Missing) {
        MakeFolders(dir);
        OpenFolder(dir, folder);
    }
    if (folder.state == Folder::State::Refused)
        return CacheOrigin::FolderRefused;
    if (folder.state != Folder::State::Usable)
        return CacheOrigin::BuiltNotCached;
    // Leftovers of killed writes are cleared before each write, so they do not pile up in the
    // folder.
    RemoveDeadTemporaries(folder.fd, name);
    return WriteAtomically(folder.fd, name, CacheHeader(format, sources, body), body)
               ? CacheOrigin::Built
               : CacheOrigin::BuiltNotCached;
}

} // namespace dict
