// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The notes file in a folder others can write to, on a full disk, and with a
// program killed while it writes.

#include "ChildProcess.h"
#include "core/NotesFile.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// Another user's id (nobody), for files planted by someone else.
constexpr uid_t kOtherUser = 65534;

class HostileNotes : public ::testing::Test {
public: // the planting functions of the case tables use them
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("Usertext.txt")); }
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QStringList names() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                          QDir::NoDotAndDotDot);
    }
    void link(const QString& target, const QString& name) {
        ASSERT_EQ(::symlink(native(target).constData(), native(name).constData()), 0);
    }
};

} // namespace

// Nothing that is not the user's own regular file is read or written through;
// what stood at the name is moved aside (the link itself, not its target).
TEST_F(HostileNotes, LinksThatAreNotTheUsersOwnAreNeverFollowed) {
    struct Case {
        const char* what;
        std::function<void(HostileNotes&)> plant;
        const char* untouched; // a file that must keep "victim", or nullptr
    };
    const Case cases[] = {
        {"dangling link", [](HostileNotes& t) { t.link(t.file("created"), t.path()); }, nullptr},
        {"link to another user's file",
         [](HostileNotes& t) {
             writeAll(t.file("victim"), "victim");
             ASSERT_EQ(::chown(native(t.file("victim")).constData(), kOtherUser, kOtherUser), 0);
             t.link(t.file("victim"), t.path());
         },
         "victim"},
        {"another user's link to our file",
         [](HostileNotes& t) {
             writeAll(t.file("victim"), "victim");
             t.link(t.file("victim"), t.path());
             ASSERT_EQ(::lchown(native(t.path()).constData(), kOtherUser, kOtherUser), 0);
         },
         "victim"},
        {"link to a folder",
         [](HostileNotes& t) {
             QDir().mkpath(t.file("folder"));
             t.link(t.file("folder"), t.path());
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        c.plant(*this);
        NotesStore store(path());
        EXPECT_FALSE(store.load());
        const auto saved = store.save(QStringLiteral("mine"));
        ASSERT_TRUE(saved) << saved.error().toStdString();
        EXPECT_FALSE(QFileInfo(path()).isSymLink());
        EXPECT_EQ(readAll(path()), QByteArray("mine"));
        EXPECT_TRUE(QFileInfo(saved->backup).isSymLink()); // the planted link, moved
        EXPECT_FALSE(QFileInfo::exists(file("created")));
        if (c.untouched) {
            EXPECT_EQ(readAll(file(c.untouched)), QByteArray("victim"));
        }
        EXPECT_TRUE(QFileInfo(file("folder")).isDir() || !QFileInfo::exists(file("folder")));
    }
}

// A link of the user's own to an existing file of theirs is their choice:
// it is read, and the file it points to is replaced; the link stays.
TEST_F(HostileNotes, TheUsersOwnLinkIsFollowed) {
    QDir().mkpath(file("elsewhere"));
    writeAll(file("elsewhere/notes.txt"), "old");
    link(file("elsewhere/notes.txt"), path());
    NotesStore store(path());
    EXPECT_EQ(*store.load(), QStringLiteral("old"));
    ASSERT_TRUE(store.save(QStringLiteral("new")));
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(readAll(file("elsewhere/notes.txt")), QByteArray("new"));
}

// A dangling ".bak" must not make the backup of an unreadable file go
// wherever it points.
TEST_F(HostileNotes, BackupIsNeverWrittenThroughAPlantedLink) {
    writeAll(path(), QByteArray("\0unreadable", 11));
    link(file("authorized_keys"), path() + QStringLiteral(".bak"));
    NotesStore store(path());
    EXPECT_FALSE(store.load());
    const auto saved = store.save(QStringLiteral("notes"));
    ASSERT_TRUE(saved);
    EXPECT_FALSE(QFileInfo::exists(file("authorized_keys")));
    EXPECT_EQ(saved->backup, path() + QStringLiteral(".bak.1"));
    EXPECT_EQ(readAll(saved->backup), QByteArray("\0unreadable", 11));
}

// A FIFO would block the start for ever and /dev/zero never ends: neither is
// opened for reading, and each is kept (moved aside) at the save.
TEST_F(HostileNotes, WhatIsNotARegularFileIsNotRead) {
    struct Case {
        const char* what;
        std::function<void(HostileNotes&)> plant;
    };
    const Case cases[] = {
        {"FIFO", [](HostileNotes& t) { ASSERT_EQ(::mkfifo(native(t.path()).constData(), 0600), 0); }},
        {"link to /dev/zero", [](HostileNotes& t) { t.link(QStringLiteral("/dev/zero"), t.path()); }},
        {"folder", [](HostileNotes& t) { QDir().mkpath(t.path()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        c.plant(*this);
        const QString notes = path();
        const std::optional<int> exit = RunInChild(
            [&notes] {
                NotesStore store(notes);
                if (store.load())
                    return 1;
                return store.save(QStringLiteral("after")) ? 0 : 2;
            },
            std::chrono::seconds(10));
        ASSERT_EQ(exit, 0) << "blocked, read without end or failed";
        EXPECT_EQ(readAll(path()), QByteArray("after"));
        EXPECT_TRUE(QFileInfo::exists(path() + QStringLiteral(".bak")) ||
                    QFileInfo(path() + QStringLiteral(".bak")).isSymLink());
    }
}

// The out-of-space error may show only at the last write, the flush or the
// close: any of them abandons the save and the old file stays byte for byte.
TEST_F(HostileNotes, FullDiskLeavesTheOldFileAsItWas) {
    struct Case {
        int oldSize, newSize, limit;
    };
    const Case cases[] = {
        {100, 200, 150},      // small notes, cut in the middle
        {100, 5000, 4096},    // cut at a buffer's size
        {5000, 20000, 16384}, // just over the usual buffer
        {100, 50, 0},         // not a byte can be written
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        const QByteArray old(c.oldSize, 'o');
        writeAll(path(), old);
        const QString notes = path();
        const QString text(c.newSize, QLatin1Char('n'));
        const std::optional<int> exit = RunInChild([&] {
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit size{static_cast<rlim_t>(c.limit), static_cast<rlim_t>(c.limit)};
            ::setrlimit(RLIMIT_FSIZE, &size);
            NotesStore store(notes);
            if (!store.load())
                return 3;
            const auto saved = store.save(text);
            return !saved && saved.error().startsWith(QStringLiteral("Cannot create file")) ? 0 : 1;
        });
        EXPECT_EQ(exit, 0) << "the save did not report the failure";
        EXPECT_EQ(readAll(path()), old);
        EXPECT_EQ(names(), QStringList{QStringLiteral("Usertext.txt")}) << "a temporary file is left";
    }
}

// A real full file system (a small tmpfs) and a read-only one, where mounting
// is allowed (root in a container that permits it).
TEST_F(HostileNotes, FullAndReadOnlyFileSystems) {
    const QByteArray mountPoint = native(dir.path());
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    const auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });
    const QByteArray old = EncodeNotes(QStringLiteral("staré poznámky"));
    writeAll(path(), old);
    {
        // Fill the rest of the file system.
        QFile filler(file("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    NotesStore store(path());
    ASSERT_TRUE(store.load());
    EXPECT_FALSE(store.save(QString(20000, QLatin1Char('n'))));
    EXPECT_EQ(readAll(path()), old);
    QFile::remove(file("filler"));
    EXPECT_TRUE(store.save(QStringLiteral("fits again")));

    ASSERT_EQ(::mount("tmpfs", mountPoint.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    EXPECT_FALSE(store.save(QStringLiteral("read-only")));
    EXPECT_EQ(readAll(path()), QByteArray("fits again"));
}

// However early or late a kill comes, the file holds the old text or the new
// one, whole.
TEST_F(HostileNotes, KillDuringASaveLeavesOldOrNewText) {
    const QByteArray old = EncodeNotes(QStringLiteral("old"));
    const QString text(8 * 1024 * 1024, QLatin1Char('n'));
    const QByteArray wanted = EncodeNotes(text);
    for (const int delayMs : {0, 1, 3, 10, 30}) {
        SCOPED_TRACE(delayMs);
        writeAll(path(), old);
        const QString notes = path();
        const pid_t pid = ::fork();
        if (pid == 0) {
            NotesStore store(notes);
            (void)store.load();
            for (;;)
                (void)store.save(text);
        }
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        const QByteArray now = readAll(path());
        EXPECT_TRUE(now == old || now == wanted) << now.size();
        NotesStore next(notes);
        EXPECT_TRUE(next.load());
    }
}
