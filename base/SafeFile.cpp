// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "SafeFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <optional>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace SafeFile {

namespace {

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

QString folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // "notes" gives ".", "/notes" gives "/", and "a/b/notes" gives "a/b".
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
}

Inspection other(const QString& why) {
    Inspection result;
    result.kind = Kind::Other;
    result.why = why;
    return result;
}

// Closes a descriptor when it goes out of scope, unless taken.
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    // Closes now, reporting a failure (a write error may only show here).
    bool close() {
        // The member is set to -1 before closing, so the destructor never closes the descriptor a
        // second time, even when this close fails.
        const int fd = std::exchange(m_fd, -1);
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // A write may take fewer bytes than asked; the loop moves on by what was written, retries
        // after a signal, and treats 0 as failure so it cannot spin.
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= n;
    }
    return true;
}

// Reads at most maxSize bytes; nothing when the file holds more.
std::optional<QByteArray> readAll(int fd, qint64 expected, qint64 maxSize) {
    QByteArray bytes;
    // One byte more than the expected size is asked for, so a file that grew is noticed. With
    // expected 100 and maxSize 1000, the buffer holds 101; once filled, it doubles to 202 and so
    // on, capped at 1001, and filling 1001 bytes gives nullopt.
    bytes.resize(qMin(expected, maxSize) + 1);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > maxSize)
                return std::nullopt; // grew beyond the limit while read
            bytes.resize(qMin<qint64>(bytes.size() * 2, maxSize + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        got += n;
    }
    if (got > maxSize)
        return std::nullopt;
    // The buffer is usually larger than what was read.
    bytes.truncate(got);
    return bytes;
}

// Writes, flushes and closes a freshly created file; removes it on failure.
bool fillNewFile(Fd& fd, const QByteArray& name, const QByteArray& bytes) {
    // The data is synced before the close, and the close's result is checked because a deferred
    // write error may show only there.
    const bool ok = writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0 && fd.close();
    if (!ok)
        ::unlink(name.constData());
    return ok;
}

void flushFolder(const QString& path) {
    // Syncing the folder makes the new or renamed entry itself durable.
    Fd folder(::open(native(folderOf(path)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get()); // the rename itself on the disk; nothing to undo if not
}

QString describe(const QString& path, const char* what) {
    return QStringLiteral("%1: %2").arg(path, QString::fromUtf8(what));
}

} // namespace

Inspection Inspect(const QString& path, qint64 maxSize) {
    const QByteArray name = native(path);
    struct stat entry;
    // lstat looks at a link itself, not its target. A dangling link is found here and then fails
    // stat below, so it becomes Other, not Absent.
    if (::lstat(name.constData(), &entry) != 0) {
        if (errno == ENOENT) {
            Inspection absent;
            absent.writePath = path;
            return absent;
        }
        return other(describe(path, "nelze zjistit, co to je"));
    }
    const bool link = S_ISLNK(entry.st_mode);
    QString writePath = path;
    struct stat target = entry;
    if (link) {
        if (entry.st_uid != ::geteuid())
            return other(describe(path, "odkaz jiného uživatele"));
        if (::stat(name.constData(), &target) != 0)
            return other(describe(path, "odkaz na nic"));
        if (target.st_uid != ::geteuid())
            return other(describe(path, "odkaz na soubor jiného uživatele"));
        // The target's real path becomes writePath, so a replacement is written there rather than
        // over the link.
        char resolved[PATH_MAX];
        if (!::realpath(name.constData(), resolved))
            return other(describe(path, "odkaz nelze sledovat"));
        writePath = QFile::decodeName(resolved);
    }
    // Looked at before opening: opening a device may already do something.
    if (!S_ISREG(target.st_mode))
        return other(describe(path, "není obyčejný soubor"));
    if (target.st_size > maxSize)
        return other(describe(path, "je příliš velký"));

    // O_NONBLOCK keeps the open from waiting on a FIFO. Without a link, O_NOFOLLOW makes the open
    // fail if a link has appeared at the name since the lstat.
    Fd fd(::open(name.constData(),
                 O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (link ? 0 : O_NOFOLLOW)));
    if (fd.get() < 0)
        return other(describe(path, "nelze otevřít"));
    // The name may stand for something else by now: what was opened counts.
    struct stat opened;
    if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
        return other(describe(path, "není obyčejný soubor"));
    if (link && opened.st_uid != ::geteuid())
        return other(describe(path, "odkaz na soubor jiného uživatele"));
    if (opened.st_size > maxSize)
        return other(describe(path, "je příliš velký"));
    // The size checked after the fstat is passed on as the expected size; readAll still enforces
    // maxSize if the file grows.
    std::optional<QByteArray> bytes = readAll(fd.get(), opened.st_size, maxSize);
    if (!bytes)
        return other(describe(path, "nelze přečíst"));

    Inspection result;
    result.kind = Kind::Regular;
    result.writePath = writePath;
    result.bytes = std::move(*bytes);
    return result;
}

Result<Done, QString> ReplaceAtomically(const QString& path, const QByteArray& bytes) {
    const QByteArray finalName = native(path);
    QByteArray tempName;
    int fd = -1;
    // The random suffix puts the temporary file in the same folder as path, so the rename stays
    // within one file system. O_EXCL never reuses a name, and only EEXIST leads to another of at
    // most 100 tries.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        tempName = finalName + ".tmp-" +
                   QByteArray::number(QRandomGenerator::global()->generate(), 16);
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return Failure{describe(path, "nelze vytvořit dočasný soubor")};
    Fd temp(fd);
    // The replacement keeps the access rights of the file it replaces.
    struct stat old;
    // Only the permission bits are copied. When no regular file stands at path, the new file keeps
    // the mode from its 0666 creation.
    if (::stat(finalName.constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(temp.get(), old.st_mode & 07777);
    if (!fillNewFile(temp, tempName, bytes))
        return Failure{describe(path, "zápis selhal")};
    // The rename replaces path in one step, so readers see either the old file or the complete new
    // one.
    if (::rename(tempName.constData(), finalName.constData()) != 0) {
        ::unlink(tempName.constData());
        return Failure{describe(path, "nelze nahradit")};
    }
    flushFolder(path);
    return Done{};
}

Result<QString, QString> CreateNew(const QString& base, const QByteArray& bytes) {
    for (int n = 1; n < 1000; ++n) {
        // The names tried are base, base-2, up to base-999; any error other than EEXIST ends the
        // search.
        const QString candidate = n == 1 ? base : QStringLiteral("%1-%2").arg(base).arg(n);
        const QByteArray name = native(candidate);
        Fd fd(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     0666));
        if (fd.get() < 0) {
            if (errno == EEXIST)
                continue;
            break;
        }
        if (!fillNewFile(fd, name, bytes))
            return Failure{describe(candidate, "zápis selhal")};
        flushFolder(candidate);
        return candidate;
    }
    return Failure{describe(base, "nelze vytvořit")};
}

Result<QString, QString> MoveAside(const QString& path, const QString& base) {
    const QByteArray from = native(path);
    for (int n = 0; n < 1000; ++n) {
        // The names tried are base, base.1, up to base.999.
        const QString candidate = n == 0 ? base : QStringLiteral("%1.%2").arg(base).arg(n);
        const QByteArray to = native(candidate);
        // RENAME_NOREPLACE: an existing name, a dangling link too, stays.
        int rc = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(),
                             RENAME_NOREPLACE);
        // EINVAL or ENOSYS means the flag or the call is not supported here, so a hard link
        // followed by an unlink is used instead.
        if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without it: a new hard link fails on any existing name too.
            rc = ::link(from.constData(), to.constData());
            // If the old name cannot be removed, the new link is removed so the entry keeps its
            // single name, and the attempt counts as failed.
            if (rc == 0 && ::unlink(from.constData()) != 0) {
                ::unlink(to.constData());
                rc = -1;
            }
        }
        if (rc == 0) {
            flushFolder(path);
            return candidate;
        }
        // Only a taken name leads to the next candidate; any other error ends the search.
        if (errno != EEXIST)
            break;
    }
    return Failure{describe(path, "nelze přesunout stranou")};
}

} // namespace SafeFile
