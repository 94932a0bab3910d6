// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "MappedFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace dict {
namespace {

// A missing file (ENOENT) gets its own message without system text; any other errno is reported
// with its strerror text.
Failure<std::string> OpenFailure(const std::string& path, int error) {
    if (error == ENOENT)
        return Failure{"Soubor " + path + " neexistuje."};
    return Failure{"Soubor " + path + " nelze otevřít: " + std::strerror(error) + "."};
}

// Folds the modification time into nanoseconds: seconds times 10^9 plus the nanosecond part, so 2
// s and 5 ns give 2000000005. Size and this time together form the stamp compared to tell whether
// a data file changed.
FileStamp StampFromStat(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

} // namespace

Result<FileStamp> StampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return OpenFailure(path, errno);
    return StampFromStat(st);
}

// The source is left with null data and zero size, so its destructor does not unmap the pages this
// object now owns.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
      m_stamp(other.m_stamp) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    // Without this check, a self-move would unmap the pages and then take back the same, now
    // unmapped, pointer.
    if (this != &other) {
        if (m_data)
            ::munmap(const_cast<char*>(m_data), m_size);
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_stamp = other.m_stamp;
    }
    return *this;
}

MappedFile::~MappedFile() {
    if (m_data)
        ::munmap(const_cast<char*>(m_data), m_size);
}

Result<MappedFile> MappedFile::Open(const std::string& path, bool readWhole) {
    // O_NONBLOCK stops the open from waiting on a FIFO; fstat then refuses anything that is not a
    // regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return OpenFailure(path, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Failure{"Soubor " + path + " není obyčejný soubor."};
    }
    // A zero-length mmap fails, so an empty file is refused before mapping.
    if (st.st_size == 0) {
        ::close(fd);
        return Failure{"Soubor " + path + " je prázdný."};
    }
    void* map = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ,
                       MAP_PRIVATE | (readWhole ? MAP_POPULATE : 0), fd, 0);
    // errno is saved before close, which may overwrite it. Closing right after mmap is fine: the
    // mapping stays valid until munmap.
    const int mapError = errno;
    ::close(fd);
    if (map == MAP_FAILED)
        return OpenFailure(path, mapError);
    MappedFile file;
    file.m_data = static_cast<const char*>(map);
    file.m_size = static_cast<std::size_t>(st.st_size);
    file.m_stamp = StampFromStat(st);
    return file;
}

} // namespace dict
