// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "OutputFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <utility>

namespace {

// Large enough for few system calls, small enough to stay below the
// allocator's mmap threshold.
constexpr std::size_t kFlushAt = 64 * 1024;

constexpr const char* kWriteFailed = "výstup nelze zapsat: ";

// Writes first and then second in as few system calls as it takes (one,
// nearly always), retrying after a signal and after a partial write;
// returns 0 or the error number.
int WriteBoth(int fd, std::string_view first, std::string_view second) {
    while (!first.empty() || !second.empty()) {
        if (first.empty())
            std::swap(first, second);
        iovec pieces[2] = {{const_cast<char*>(first.data()), first.size()},
                           {const_cast<char*>(second.data()), second.size()}};
        const ssize_t n = writev(fd, pieces, second.empty() ? 1 : 2);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        const auto written = static_cast<std::size_t>(n);
        if (written >= first.size()) {
            second.remove_prefix(written - first.size());
            first = {};
        } else {
            first.remove_prefix(written);
        }
    }
    return 0;
}

int WriteAll(int fd, std::string_view text) {
    return WriteBoth(fd, text, {});
}

} // namespace

OutputFile::OutputFile(int fd) : fd_(fd) {
    pending_.reserve(kFlushAt + 4096);
}

Result<Done> OutputFile::flush() {
    const int error = WriteAll(fd_, pending_);
    pending_.clear();
    if (error != 0)
        return Failure{std::string(kWriteFailed) + std::strerror(error)};
    return Done{};
}

Result<Done> OutputFile::written() {
    if (pending_.size() < kFlushAt)
        return Done{};
    return flush();
}

Result<Done> OutputFile::write(std::string_view text) {
    if (pending_.size() + text.size() < kFlushAt) {
        pending_.append(text);
        return Done{};
    }
    // The pending text and this one together: the fewer and larger the
    // writes, the less a file system spends on them.
    const int error = WriteBoth(fd_, pending_, text);
    pending_.clear();
    if (error != 0)
        return Failure{std::string(kWriteFailed) + std::strerror(error)};
    return Done{};
}

Result<Done> OutputFile::close() {
    Result<Done> flushed = flush();
    const int closed = ::close(fd_);
    const int closeError = errno;
    if (!flushed)
        return flushed;
    if (closed != 0 && closeError != EINTR)
        return Failure{std::string(kWriteFailed) + std::strerror(closeError)};
    return Done{};
}

bool IsOpen(int fd) {
    return fcntl(fd, F_GETFD) != -1;
}

void WriteError(std::string_view message) {
    WriteAll(STDERR_FILENO, message);
}
