/*
 * Reads, replaces and moves aside the learner's files with direct POSIX calls, so that open flags,
 * descriptor checks and rename rules stay in this code's hands. ReadRegularFile opens without
 * blocking, checks the opened descriptor rather than the name, then reads to end of file while
 * letting the buffer pass the limit by at most one byte so that a file that grew is still caught.
 * ReplaceFileAtomically writes a uniquely named file in the same folder, flushes it and renames it
 * over the target, removing it again on every failure. MoveAside tries backup names in turn and
 * never replaces one. Error texts are Czech, with the system's error text appended.
 */
#include "SafeFile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// strerror gives text in the C library's locale encoding, hence fromLocal8Bit rather than UTF-8.
QString ErrnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// close() that survives EINTR without closing twice.
int CloseOnce(int fd) {
    // EINTR counts as success here, so a caller never retries close on the same descriptor.
    const int r = ::close(fd);
    return (r == 0 || errno == EINTR) ? 0 : -1;
}

} // namespace

ReadOutcome ReadRegularFile(const QString& path, qint64 maxSize) {
    ReadOutcome out;
    const QByteArray native = QFile::encodeName(path);
    // Non-blocking, so that a FIFO planted under the name cannot hold us.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // A missing file is not an error: bytes stays empty and problem keeps its default,
        // Missing, which callers read as a fresh start.
        if (errno == ENOENT) return out;
        out.problem = ReadProblem::NotReadable;
        out.reason = ErrnoText(errno);
        return out;
    }
    struct stat st {};
    // The checks run on the open descriptor, so the file judged regular and small enough is the
    // one read, even if the name is swapped afterwards.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxSize) {
        out.problem = ReadProblem::NotReadable;
        out.reason = S_ISREG(st.st_mode) ? QStringLiteral("soubor je příliš velký")
                                         : QStringLiteral("není to obyčejný soubor");
        ::close(fd);
        return out;
    }
    QByteArray bytes;
    bytes.resize(qsizetype(st.st_size));
    qsizetype done = 0;
    while (true) {
        // The buffer grows by 4096 bytes at a time, but never beyond maxSize + 1 bytes. Reading
        // that one extra byte is how a file that grew past the limit shows itself at the check
        // below.
        if (done == bytes.size()) { // the file may have grown since fstat
            if (bytes.size() >= maxSize) break;
            bytes.resize(std::min<qsizetype>(bytes.size() + 4096, qsizetype(maxSize) + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.problem = ReadProblem::NotReadable;
            out.reason = ErrnoText(errno);
            ::close(fd);
            return out;
        }
        // A read of 0 bytes is end of file, which also ends the loop for a file that shrank since
        // fstat.
        if (n == 0) break;
        done += n;
    }
    ::close(fd);
    // done can pass maxSize only through the one extra byte the resize allows, so this check
    // catches growth past the limit.
    if (done > maxSize) {
        out.problem = ReadProblem::NotReadable;
        out.reason = QStringLiteral("soubor je příliš velký");
        return out;
    }
    // Cuts off the unused tail of the last enlargement, or of the fstat size when the file shrank.
    bytes.truncate(done);
    out.bytes = std::move(bytes);
    return out;
}

Result<Done, QString> ReplaceFileAtomically(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(info.absolutePath()))
        return Failure{QStringLiteral("Nelze vytvořit složku %1.").arg(info.absolutePath())};
    // The temporary name sits beside the target, so the rename stays within one file system and
    // replaces the target in one step.
    QByteArray temp = QFile::encodeName(info.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    // mkostemp writes the chosen name into temp, so the unlink and rename calls below use the real
    // temporary name.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return Failure{QStringLiteral("Nelze zapsat soubor %1: %2").arg(path, ErrnoText(errno))};
    auto fail = [&](int error) -> Result<Done, QString> {
        ::close(fd);
        ::unlink(temp.constData());
        return Failure{QStringLiteral("Nelze zapsat soubor %1: %2").arg(path, ErrnoText(error))};
    };
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        // A write that returns 0 for a non-empty rest is reported as a full disk, so the loop
        // cannot spin forever.
        if (n <= 0) return fail(n < 0 ? errno : ENOSPC);
        done += n;
    }
    // The temporary file is created readable only by its owner; the replacement gets the usual
    // rw-r--r-- mode.
    if (::fchmod(fd, 0644) != 0) return fail(errno);
    // The data reaches the disk before the rename, so the name never points to a file whose bytes
    // may still be lost.
    if (::fsync(fd) != 0) return fail(errno);
    // This path does not go through fail, because fail would close the descriptor a second time.
    if (CloseOnce(fd) != 0) {
        const int error = errno;
        ::unlink(temp.constData());
        return Failure{QStringLiteral("Nelze zapsat soubor %1: %2").arg(path, ErrnoText(error))};
    }
    if (::rename(temp.constData(), QFile::encodeName(info.absoluteFilePath()).constData()) != 0) {
        const int error = errno;
        ::unlink(temp.constData());
        return Failure{QStringLiteral("Nelze zapsat soubor %1: %2").arg(path, ErrnoText(error))};
    }
    return Done{};
}

Result<QString, QString> MoveAside(const QString& path) {
    const QByteArray from = QFile::encodeName(path);
    // n = 1 gives ".bak", and n = 2 to 999 give ".bak.2" to ".bak.999".
    for (int n = 1; n < 1000; ++n) {
        const QString to = path + (n == 1 ? QStringLiteral(".bak") : QStringLiteral(".bak.%1").arg(n));
        // Neither way replaces an existing name (file, link or dangling link).
        const QByteArray target = QFile::encodeName(to);
        // With RENAME_NOREPLACE a taken name fails with EEXIST, and the loop then tries the next
        // number.
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
            return to;
        if (errno == EINVAL || errno == ENOSYS) { // a file system without no-replace renames
            // link also fails with EEXIST on a taken name. Once the second name exists, the old
            // one is removed.
            if (::link(from.constData(), target.constData()) == 0) {
                ::unlink(from.constData());
                return to;
            }
        }
        // Any error other than a taken name ends the search at once.
        if (errno != EEXIST)
            return Failure{QStringLiteral("Soubor %1 nelze přejmenovat: %2").arg(path, ErrnoText(errno))};
    }
    return Failure{QStringLiteral("Soubor %1 nelze přejmenovat: příliš mnoho záloh.").arg(path)};
}
