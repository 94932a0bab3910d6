// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The remembered state file alone: round trip, and every way it can be
// missing, damaged, unreadable or unwritable.
#include "core/RememberedState.h"

#include "ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tests the remembered-state file functions on their own, without a window. WriteRememberedState
// and ReadRememberedState must round-trip one fixed state. Reading must yield no value for a
// missing, damaged, unknown-version or folder path, and must replace single out-of-range fields
// with fallbacks. Writing must fail, inside a child process with a time limit, when a folder, a
// blocking file, a FIFO or a device link stands in the way. sample() builds the one state reused
// throughout, and writeBytes lets a test put hand-made bytes at a path; the last test drives
// FitToScreens against a fixed two-screen layout.
RememberedState sample() {
    RememberedState s;
    s.geometry = QRect(40, 50, 800, 600);
    s.maximised = false;
    s.contentsWidth = 210;
    s.contentsVisible = false;
    s.page = QStringLiteral("53");
    s.horizontal = 0;
    s.vertical = 420;
    s.zoom = 150;
    return s;
}

// ASSERT_TRUE inside a void helper only returns from this helper, so a failed open makes the
// calling test go on with no file written.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(RememberedState, RoundTripsThroughItsFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/brevanta.ini")); // folder made
    // The first write must succeed before the read can be compared with the same sample.
    ASSERT_TRUE(WriteRememberedState(path, sample()));
    EXPECT_EQ(ReadRememberedState(path), sample());
    // A second write to the same path with changed fields must replace the first, so the next read
    // returns the new values, not the old ones.
    RememberedState other = sample();
    other.maximised = true;
    other.page = QStringLiteral("10");
    ASSERT_TRUE(WriteRememberedState(path, other));
    EXPECT_EQ(ReadRememberedState(path), other);
    // The default location must end in a brevanta folder holding brevanta.ini, whatever the user's
    // configuration root is.
    EXPECT_TRUE(RememberedStatePath().endsWith(QStringLiteral("/brevanta/brevanta.ini")));
}

TEST(RememberedState, MissingDamagedOrUnreadableFilesAreIgnored) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brevanta.ini"));
    EXPECT_FALSE(ReadRememberedState(path)); // missing

    // The literal holds NUL bytes, so its length comes from sizeof minus the terminator, not from
    // strlen.
    static const char binary[] = "\x00\xff\xfe garbage \x01\x02";
    const QByteArray damaged[] = {
        QByteArray(binary, sizeof binary - 1),
        "[window\ngeometry=@Rect(1 2\n",
        "version=7\n[place]\npage=53\n", // a format this program does not know
        "",
    };
    // Each damaged content overwrites the same path; the file itself exists and opens, so only its
    // contents decide that the read yields no value, even for an empty file.
    for (const QByteArray& bytes : damaged) {
        writeBytes(path, bytes);
        EXPECT_FALSE(ReadRememberedState(path)) << bytes.toStdString();
    }
    // A folder where the file should be cannot be read as one.
    QFile::remove(path);
    // After the file is removed, a directory takes its name, so the path exists but still yields
    // no value.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("brevanta.ini")));
    EXPECT_FALSE(ReadRememberedState(path));
}

TEST(RememberedState, ValuesOutOfRangeFallBackOneByOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brevanta.ini"));
    // The version line is known, so the file as a whole is accepted and each bad field falls back
    // by itself: the negative width makes the geometry invalid, contentsWidth -3 becomes 0, page
    // abc becomes empty, vertical -20 becomes 0, and horizontal 30 is kept because it is in range.
    writeBytes(path, "version=1\n[window]\ngeometry=@Rect(0 0 -5 99999999)\ncontentsWidth=-3\n"
                     "maximised=false\n[place]\npage=abc\nvertical=-20\nhorizontal=30\n");
    const std::optional<RememberedState> state = ReadRememberedState(path);
    ASSERT_TRUE(state);
    EXPECT_FALSE(state->geometry.isValid());
    EXPECT_EQ(state->contentsWidth, 0);
    EXPECT_FALSE(state->maximised);
    EXPECT_TRUE(state->page.isEmpty());
    EXPECT_EQ(state->vertical, 0);
    EXPECT_EQ(state->horizontal, 30);
    // With no zoom key in the file, the read still gives 100.
    EXPECT_EQ(state->zoom, 100); // none stored
}

TEST(RememberedState, AZoomThatIsNoStepIsTakenAs100) {
    QTemporaryDir dir;
    const struct {
        const char* stored;
        int zoom;
    } cases[] = {
        {"175", 175}, {"200", 200}, {"110", 110}, {"100", 100}, // steps
        {"130", 100}, {"250", 100}, {"90", 100},  {"-150", 100}, // between or beyond them
        {"abc", 100}, {"150abc", 100}, {"", 100}, {"1.5e2", 100}, // damaged
    };
    // The counter makes brevanta1.ini, brevanta2.ini and so on, one per case.
    int n = 0;
    for (const auto& c : cases) {
        // A file of its own each: QSettings keeps what it read of a path.
        const QString path = dir.filePath(QStringLiteral("brevanta%1.ini").arg(++n));
        // Only the version line and the zoom key are written, so any other field comes from the
        // read's own fallbacks.
        writeBytes(path, QByteArray("version=1\n[pages]\nzoom=") + c.stored + "\n");
        const std::optional<RememberedState> state = ReadRememberedState(path);
        // Even a damaged zoom must not reject the whole file; only the zoom field falls back to
        // 100.
        ASSERT_TRUE(state) << c.stored;
        EXPECT_EQ(state->zoom, c.zoom) << c.stored;
    }
}

TEST(RememberedState, AnUnwritablePlaceIsReportedInCzech) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("file"));
    writeBytes(blocker, "not a folder");
    const Result<Done, QString> written =
        WriteRememberedState(blocker + QStringLiteral("/brevanta.ini"), sample());
    ASSERT_FALSE(written);
    // The failure carries a message for the user, which must contain this phrase.
    EXPECT_TRUE(written.error().contains(QStringLiteral("nepodařilo uložit")));
    // Nor over a folder of that name.
    const QString folder = dir.filePath(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.ini")));
    // A directory at the exact target name must also make the write fail.
    EXPECT_FALSE(WriteRememberedState(folder, sample()));
}

TEST(RememberedState, OnlyRegularFilesAreOpenedForWriting) {
    // What stands at the file's or its lock file's name: writing must neither
    // block nor read without end, and says it did not save.
    const struct {
        const char* name;
        // An empty suffix puts the odd object at the state file's own name, and .lock puts it at
        // that name with .lock appended.
        const char* at; // "" the file, ".lock" its lock
        // When fifo is false, the object is a symbolic link to /dev/zero, which never ends when
        // read.
        bool fifo;      // else a link to /dev/zero
    } cases[] = {
        {"FIFO as the file", "", true},
        {"FIFO as the lock", ".lock", true},
        {"device link as the lock", ".lock", false},
    };
    for (const auto& c : cases) {
        // Names the case in every failure message raised inside this iteration.
        SCOPED_TRACE(c.name);
        // A fresh temporary directory for each case, so one case's FIFO or link cannot affect the
        // next.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("brevanta.ini"));
        const QByteArray odd = QFile::encodeName(path + QLatin1String(c.at));
        // Mode 0600 gives the FIFO owner-only read and write; both calls return 0 on success.
        ASSERT_EQ(c.fifo ? ::mkfifo(odd.constData(), 0600) : ::symlink("/dev/zero", odd.constData()), 0);
        // The write runs in a child process with five seconds allowed; the child exits with 1 if
        // the write reported success and 0 otherwise, and RunInChild returns no value when the
        // child hangs or crashes.
        const std::optional<int> code =
            RunInChild([&] { return WriteRememberedState(path, sample()) ? 1 : 0; }, std::chrono::seconds(5));
        ASSERT_TRUE(code) << "blocked or crashed";
        // Exit code 0 means the write reported that it did not save.
        EXPECT_EQ(*code, 0);
        // Nothing readable may have been left at the path afterwards.
        EXPECT_FALSE(ReadRememberedState(path));
    }
}

// One layout case: the rectangle asked for and the rectangle FitToScreens must return for it.
struct Fit {
    const char* name;
    QRect wanted;
    QRect expected;
};

TEST(RememberedState, TheWindowIsFittedToAScreen) {
    // Two screens side by side, the primary with a panel at the top.
    const QList<QRect> screens = {QRect(0, 30, 1920, 1050), QRect(1920, 0, 1280, 1024)};
    // Worked cases: far off every screen, the window lands on the first screen's bottom-right
    // corner, x 1920-800=1120 and y 30+1050-600=480. Over the second's right edge, x becomes
    // 3200-800=2400 and y becomes 1024-600=424. Mostly on the second, with 680 of 800 pixels
    // there, the window is pushed to x 1920. A window larger than its screen shrinks to that
    // screen's whole available area.
    const Fit cases[] = {
        {"on the primary", QRect(40, 50, 800, 600), QRect(40, 50, 800, 600)},
        {"on the second", QRect(2000, 100, 800, 600), QRect(2000, 100, 800, 600)},
        {"far off every screen", QRect(60000, 60000, 800, 600), QRect(1120, 480, 800, 600)},
        {"left of and above all", QRect(-5000, -5000, 800, 600), QRect(0, 30, 800, 600)},
        {"under the panel", QRect(100, 0, 800, 600), QRect(100, 30, 800, 600)},
        {"too large", QRect(10, 40, 100000, 100000), QRect(0, 30, 1920, 1050)},
        {"mostly on the second", QRect(1800, 100, 800, 600), QRect(1920, 100, 800, 600)},
        {"over the right edge of the second", QRect(3000, 500, 800, 600), QRect(2400, 424, 800, 600)},
        {"larger than the second, on it", QRect(2000, 0, 1500, 1100), QRect(1920, 0, 1280, 1024)},
    };
    for (const Fit& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FitToScreens(c.wanted, screens), c.expected);
    }
    // An empty rectangle comes back empty rather than being placed on a screen.
    EXPECT_EQ(FitToScreens(QRect(), screens), QRect());
    // With no screens at all, the rectangle is returned unchanged.
    EXPECT_EQ(FitToScreens(QRect(1, 2, 3, 4), {}), QRect(1, 2, 3, 4));
}

} // namespace
