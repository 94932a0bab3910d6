// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "ProgressFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Tests how workbook progress is saved to and loaded from a JSON file: each item's box, due date,
// answer and miss counts, last miss and typos, plus the days of practice. By default SaveProgress
// merges with what is already on disk, writes through a temporary file that is renamed into place,
// and follows a symlink the user has set. LoadProgress checks the file, moves any unusable file
// aside under a .bak name that is not yet taken, and returns a notice for the learner. Each test
// works in its own QTemporaryDir. Several tests fork a child that hits a file size limit or is
// killed, so the parent can check the file left behind.
const QDate kToday(2026, 12, 16);

// Two items. The go item is answered right on the day before kToday and wrong on kToday, so it has
// two answers, one miss and a last miss on kToday.
WorkbookProgress Sample() {
    WorkbookProgress p;
    p.recordAnswer("nepravidelna:go", true, kToday.addDays(-1));
    p.recordAnswer("nepravidelna:go", false, kToday);
    p.recordAnswer("casy:work:141:3", true, kToday);
    return p;
}

// Returns an empty array when the file cannot be opened. A missing file therefore compares equal
// to an empty expectation.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file as a program one version newer than this one would write it.
QByteArray NewerFile() {
    // The version is one above kProgressFileVersion, so this stays a newer file whenever that
    // constant changes.
    return "{\"version\": " + QByteArray::number(kProgressFileVersion + 1) + ", \"items\": {}}";
}

QStringList Sorted(QStringList list) {
    list.sort();
    return list;
}

// ASSERT_TRUE here ends only this helper. The calling test goes on, but it is marked as failed.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class ProgressFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath("progress.json"); }
};

TEST_F(ProgressFileTest, RoundTripKeepsEveryField) {
    const WorkbookProgress p = Sample();
    ASSERT_TRUE(SaveProgress(path(), p));
    const LoadedProgress loaded = LoadProgress(path());
    EXPECT_TRUE(loaded.notice.isEmpty());
    // Only the two ids that were answered appear. The go item was answered twice but keeps a
    // single record.
    ASSERT_EQ(loaded.progress.items.size(), 2);
    const ItemProgress go = loaded.progress.items.value("nepravidelna:go");
    const ItemProgress expected = p.items.value("nepravidelna:go");
    EXPECT_EQ(go.box, expected.box);
    EXPECT_EQ(go.due, expected.due);
    EXPECT_EQ(go.answered, 2);
    EXPECT_EQ(go.missed, 1);
    EXPECT_EQ(go.lastMissed, kToday);
    EXPECT_EQ(loaded.progress.practiceDays, p.practiceDays);
    // Nothing but the file is left in the folder (the temporary was renamed).
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"progress.json"});
}

TEST_F(ProgressFileTest, AVersionOneFileIsReadWholeAndSavedAsTheCurrentVersion) {
    // Written by the program before chapters' items and typos were kept.
    const QByteArray v1 =
        R"({"version":1,"items":{"nepravidelna:go":{"box":1,"due":"2026-12-17","answered":2,"missed":1,)"
        R"("lastMissed":"2026-12-16"},"casy:work:141:3":{"box":2,"due":"2026-12-18","answered":1,"missed":0},)"
        R"("z-cestiny:sing":{"box":5,"due":"2027-01-01","answered":9,"missed":2,"lastMissed":"2026-11-02"}},)"
        R"("practiceDays":["2026-11-02","2026-12-15","2026-12-16"]})";
    // A version-1 file has no typos field. The casy item also has no lastMissed, which must load
    // as an invalid date.
    WriteAll(path(), v1);
    const auto check = [](const WorkbookProgress& p) {
        ASSERT_GE(p.items.size(), 3);
        const ItemProgress go = p.items.value("nepravidelna:go");
        EXPECT_EQ(go.box, 1);
        EXPECT_EQ(go.due, QDate(2026, 12, 17));
        EXPECT_EQ(go.answered, 2);
        EXPECT_EQ(go.missed, 1);
        EXPECT_EQ(go.lastMissed, kToday);
        EXPECT_EQ(go.typos, 0);
        EXPECT_EQ(p.items.value("casy:work:141:3").box, 2);
        EXPECT_FALSE(p.items.value("casy:work:141:3").lastMissed.isValid());
        const ItemProgress sing = p.items.value("z-cestiny:sing");
        EXPECT_EQ(sing.box, 5);
        EXPECT_EQ(sing.due, QDate(2027, 1, 1));
        EXPECT_EQ(sing.answered, 9);
        EXPECT_EQ(sing.missed, 2);
        EXPECT_EQ(sing.lastMissed, QDate(2026, 11, 2));
        EXPECT_EQ(p.practiceDays, (QList<QDate>{QDate(2026, 11, 2), QDate(2026, 12, 15), kToday}));
    };
    LoadedProgress loaded = LoadProgress(path());
    EXPECT_TRUE(loaded.notice.isEmpty()) << loaded.notice.toStdString();
    EXPECT_EQ(loaded.progress.items.size(), 3);
    check(loaded.progress);
    // Loading alone must leave the old file untouched, byte for byte.
    EXPECT_EQ(ReadAll(path()), v1); // reading alone changes nothing

    // The next answer writes the current version, the old items with it.
    loaded.progress.recordAnswer("kapitola:articles:a-teacher", false, kToday, true);
    ASSERT_TRUE(SaveProgress(path(), loaded.progress));
    EXPECT_TRUE(ReadAll(path()).startsWith("{\"version\":" + QByteArray::number(kProgressFileVersion) + ","));
    const LoadedProgress again = LoadProgress(path());
    EXPECT_TRUE(again.notice.isEmpty()) << again.notice.toStdString();
    EXPECT_EQ(again.progress.items.size(), 4);
    check(again.progress);
    EXPECT_EQ(again.progress.items.value("kapitola:articles:a-teacher").typos, 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"progress.json"});

    // Another window still on the version 1 file: saving merges it in.
    WriteAll(path(), v1);
    WorkbookProgress other;
    other.recordAnswer("kapitola:nouns:mice", true, kToday);
    ASSERT_TRUE(SaveProgress(path(), other));
    const LoadedProgress merged = LoadProgress(path());
    EXPECT_EQ(merged.progress.items.size(), 4);
    check(merged.progress);
}

TEST_F(ProgressFileTest, TyposStayWithTheirItemAndNeverExceedTheMisses) {
    WorkbookProgress p;
    p.recordAnswer("t", false, kToday, true);  // a typo
    p.recordAnswer("t", false, kToday, false); // a plain miss
    // A right answer ignores the typo flag, so it adds neither a miss nor a typo.
    p.recordAnswer("t", true, kToday, true);   // right: a typo flag means nothing
    EXPECT_EQ(p.items.value("t").missed, 2);
    EXPECT_EQ(p.items.value("t").typos, 1);
    ASSERT_TRUE(SaveProgress(path(), p));
    EXPECT_EQ(LoadProgress(path()).progress.items.value("t").typos, 1);

    // At the largest count the misses stop, and so do the typos.
    WorkbookProgress top;
    // Every count starts at the int maximum, so one more miss must neither wrap the counters nor
    // lift typos above missed.
    top.items["x"] = ItemProgress{1, kToday, std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), kToday,
                                  std::numeric_limits<int>::max()};
    top.recordAnswer("x", false, kToday, true);
    EXPECT_EQ(top.items.value("x").typos, std::numeric_limits<int>::max());
    EXPECT_LE(top.items.value("x").typos, top.items.value("x").missed);
}

TEST_F(ProgressFileTest, AnyItemIdSurvivesTheFile) {
    WorkbookProgress p;
    // These ids need escaping in JSON: a quote, a backslash, control characters, and letters
    // outside ASCII.
    const QStringList ids = {"quote\"d", "back\\slash", "tab\there", "nový řádek\n", "\u0001", "ěščř"};
    for (const QString& id : ids) p.recordAnswer(id, true, kToday);
    ASSERT_TRUE(SaveProgress(path(), p));
    const LoadedProgress loaded = LoadProgress(path());
    EXPECT_TRUE(loaded.notice.isEmpty()) << loaded.notice.toStdString();
    for (const QString& id : ids) EXPECT_TRUE(loaded.progress.items.contains(id)) << id.toStdString();
}

TEST_F(ProgressFileTest, MissingFileIsAFreshStartWithoutNotice) {
    const LoadedProgress loaded = LoadProgress(path());
    EXPECT_TRUE(loaded.progress.items.isEmpty());
    EXPECT_TRUE(loaded.notice.isEmpty());
}

TEST_F(ProgressFileTest, SavingCreatesTheFolder) {
    const QString nested = dir.filePath("a/b/progress.json");
    // Neither folder a nor folder b exists yet.
    ASSERT_TRUE(SaveProgress(nested, Sample()));
    EXPECT_EQ(LoadProgress(nested).progress.items.size(), 2);
}

TEST_F(ProgressFileTest, UnusableFilesAreKeptBesideAndTheLearnerIsTold) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"not json", "{\"version\": 1, \"items\": {"},
        {"empty", ""},
        {"not an object", "[1, 2]"},
        {"no version", "{\"items\": {}}"},
        {"items not an object", "{\"version\": 1, \"items\": []}"},
        // The whole workbook takes about 150 kB; 5 MB is not read (nor its time spent).
        {"too large", "{\"version\":1,\"items\":{}}" + QByteArray(5 << 20, ' ')},
        {"newer version", NewerFile()},
        {"binary", QByteArray("\x00\xff\xfe", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied before each case, so the aside copy is always the plain .bak name
        // rather than a numbered one.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        WriteAll(path(), c.bytes);
        const LoadedProgress loaded = LoadProgress(path());
        EXPECT_TRUE(loaded.progress.items.isEmpty());
        EXPECT_TRUE(loaded.notice.contains("začínáte znovu")) << loaded.notice.toStdString();
        // The unusable file is moved away, not left under the usual name.
        EXPECT_FALSE(QFile::exists(path()));
        EXPECT_EQ(ReadAll(path() + ".bak"), c.bytes);
    }
    // A newer version gets its own notice, not only the general one.
    WriteAll(path(), NewerFile());
    EXPECT_TRUE(LoadProgress(path()).notice.contains("novější verze"));
}

// Builds a version-2 file with one valid item, good, and one item, bad, taken from each case,
// followed by one practice day.
QByteArray WithItem(const QByteArray& item) {
    return "{\"version\":2,\"items\":{\"good\":{\"box\":2,\"due\":\"2026-12-18\",\"answered\":3,\"missed\":1},"
           "\"bad\":" + item + "},\"practiceDays\":[\"2026-12-15\"]}";
}

TEST_F(ProgressFileTest, ADamagedItemIsLeftOutAndTheRestKept) {
    const struct {
        const char* name;
        QByteArray item;
    } cases[] = {
        {"box out of range", R"({"box":7,"due":"2026-12-16","answered":1,"missed":0})"},
        {"bad date", R"({"box":1,"due":"soon","answered":1,"missed":0})"},
        {"bad last miss", R"({"box":1,"due":"2026-12-16","answered":1,"missed":1,"lastMissed":"x"})"},
        {"more misses than answers", R"({"box":1,"due":"2026-12-16","answered":1,"missed":2})"},
        {"negative count (an old wrapped counter)", R"({"box":1,"due":"2026-12-16","answered":-2147483648,"missed":0})"},
        {"fractional count", R"({"box":1,"due":"2026-12-16","answered":1.5,"missed":0})"},
        {"count as text", R"({"box":1,"due":"2026-12-16","answered":"1","missed":0})"},
        {"more typos than misses", R"({"box":1,"due":"2026-12-16","answered":2,"missed":1,"typos":2})"},
        {"negative typos", R"({"box":1,"due":"2026-12-16","answered":2,"missed":1,"typos":-1})"},
        {"typos as text", R"({"box":1,"due":"2026-12-16","answered":2,"missed":1,"typos":"1"})"},
        {"not an object", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        const QByteArray bytes = WithItem(c.item);
        WriteAll(path(), bytes);
        const LoadedProgress loaded = LoadProgress(path());
        // Only the damaged item is dropped. The good item and the practice days load unchanged.
        EXPECT_EQ(loaded.progress.items.keys(), QStringList{"good"});
        EXPECT_EQ(loaded.progress.items.value("good").answered, 3);
        EXPECT_EQ(loaded.progress.practiceDays, QList<QDate>{QDate(2026, 12, 15)});
        // The learner is told, and the file as it was is kept beside.
        EXPECT_TRUE(loaded.notice.contains("vynechaných: 1")) << loaded.notice.toStdString();
        EXPECT_EQ(ReadAll(path() + ".bak"), bytes);
        // The file itself no longer holds the damaged item: the next start
        // says nothing and keeps no second copy.
        const LoadedProgress again = LoadProgress(path());
        EXPECT_TRUE(again.notice.isEmpty()) << again.notice.toStdString();
        EXPECT_EQ(again.progress.items.keys(), QStringList{"good"});
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
}

TEST_F(ProgressFileTest, CountsStopAtTheLargestIntAndStayReadable) {
    const int top = std::numeric_limits<int>::max();
    // x starts at the int maximum answered with one miss less. y carries counts of 3e12, far
    // beyond int.
    const QByteArray nearTop = QByteArray(R"({"version":1,"items":{"x":{"box":2,"due":"2026-12-18","answered":)") +
                               QByteArray::number(top) + R"(,"missed":)" + QByteArray::number(top - 1) +
                               R"(},"y":{"box":1,"due":"2026-12-18","answered":3e12,"missed":3e12}}})";
    WriteAll(path(), nearTop);
    LoadedProgress loaded = LoadProgress(path());
    ASSERT_TRUE(loaded.notice.isEmpty()) << loaded.notice.toStdString();
    EXPECT_EQ(loaded.progress.items.value("y").answered, top); // written by anything else: read as the top
    // Answered stays at the maximum. The two misses take missed from one below the maximum up to
    // it, and the miss recorded last leaves x in box 1.
    for (bool right : {false, true, false}) loaded.progress.recordAnswer("x", right, kToday);
    ASSERT_TRUE(SaveProgress(path(), loaded.progress));
    const LoadedProgress again = LoadProgress(path());
    EXPECT_TRUE(again.notice.isEmpty()) << again.notice.toStdString();
    EXPECT_EQ(again.progress.items.value("x").answered, top);
    EXPECT_EQ(again.progress.items.value("x").missed, top);
    EXPECT_EQ(again.progress.items.value("x").box, 1);
}

TEST_F(ProgressFileTest, TwoWindowsKeepEachOthersAnswers) {
    // Both windows open the file before either answers.
    WorkbookProgress a = LoadProgress(path()).progress;
    // Both windows load before the file exists, so each starts empty.
    WorkbookProgress b = LoadProgress(path()).progress;
    a.recordAnswer("a1", true, kToday);
    ASSERT_TRUE(SaveProgress(path(), a));
    b.recordAnswer("b1", false, kToday);
    ASSERT_TRUE(SaveProgress(path(), b));
    a.recordAnswer("a2", true, kToday);
    ASSERT_TRUE(SaveProgress(path(), a));
    a.recordAnswer("a3", true, kToday.addDays(1));
    // Passing &a as the last argument writes the merged result back into a. The save is then
    // checked for b1 and for the practice days of both dates.
    ASSERT_TRUE(SaveProgress(path(), a, ProgressSave::Merge, &a));
    EXPECT_EQ(Sorted(LoadProgress(path()).progress.items.keys()), (QStringList{"a1", "a2", "a3", "b1"}));
    // The window that saved took the other's answers in.
    EXPECT_TRUE(a.items.contains("b1"));
    EXPECT_EQ(a.practiceDays, (QList<QDate>{kToday, kToday.addDays(1)}));

    // One item answered in both: the record with more answers wins, nothing is
    // counted twice, and the other window's later save keeps it.
    b.recordAnswer("a1", false, kToday);
    b.recordAnswer("a1", false, kToday);
    ASSERT_TRUE(SaveProgress(path(), b));
    a.recordAnswer("a2", true, kToday.addDays(1));
    ASSERT_TRUE(SaveProgress(path(), a));
    const WorkbookProgress both = LoadProgress(path()).progress;
    EXPECT_EQ(both.items.value("a1").answered, 2);
    EXPECT_EQ(both.items.value("a1").missed, 2);
    EXPECT_EQ(both.items.value("a2").answered, 2);
    EXPECT_EQ(both.items.size(), 4);

    // Forgetting every answer replaces the file as it is.
    ASSERT_TRUE(SaveProgress(path(), WorkbookProgress(), ProgressSave::Replace));
    EXPECT_TRUE(LoadProgress(path()).progress.items.isEmpty());
}

TEST_F(ProgressFileTest, WhatCannotBeMergedIsKeptBesideBeforeSaving) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"damaged", "{\"version\": 1, \"items\": {"},
        {"newer version", NewerFile()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        WriteAll(path(), c.bytes);
        // The save cannot merge with a damaged or newer file, so that file is kept as .bak first
        // and then replaced by the two Sample items.
        ASSERT_TRUE(SaveProgress(path(), Sample()));
        EXPECT_EQ(ReadAll(path() + ".bak"), c.bytes);
        EXPECT_EQ(LoadProgress(path()).progress.items.size(), 2);
    }
}

TEST_F(ProgressFileTest, TheUsersOwnLinkIsFollowedAndStays) {
    // The file kept in a synced folder, the usual name a link to it.
    QDir(dir.path()).mkpath("synced");
    const QString real = dir.filePath("synced/progress.json");
    ASSERT_TRUE(SaveProgress(real, Sample()));
    // progress.json becomes a symlink to the real file in the synced folder.
    ASSERT_EQ(::symlink(real.toLocal8Bit().constData(), path().toLocal8Bit().constData()), 0);
    WorkbookProgress p = LoadProgress(path()).progress;
    p.recordAnswer("z-cestiny:go", true, kToday);
    ASSERT_TRUE(SaveProgress(path(), p));
    // The save writes through the link to its target; the link is not replaced by a regular file.
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(LoadProgress(real).progress.items.size(), 3);
    // System is included in the listing so that any link left behind would also appear. Only
    // progress.json is listed; the synced folder is not a file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"progress.json"});
}

TEST_F(ProgressFileTest, BackupNeverReplacesOrFollowsWhatIsThere) {
    // An older backup and a dangling link planted under the next name.
    WriteAll(path() + ".bak", "older backup");
    const QString victim = dir.filePath("victim");
    // .bak.1 is a dangling symlink to victim. The loader must neither write through it nor reuse
    // .bak, so the damaged file goes to .bak.2.
    ASSERT_EQ(::symlink(victim.toLocal8Bit().constData(), (path() + ".bak.1").toLocal8Bit().constData()), 0);
    WriteAll(path(), "damaged");
    const LoadedProgress loaded = LoadProgress(path());
    EXPECT_EQ(ReadAll(path() + ".bak"), "older backup");
    EXPECT_FALSE(QFile::exists(victim));
    EXPECT_EQ(ReadAll(path() + ".bak.2"), "damaged");
    EXPECT_TRUE(loaded.notice.contains("progress.json.bak.2"));
}

TEST_F(ProgressFileTest, WhatIsNotARegularFileIsNeitherReadNorWaitedFor) {
    // A FIFO has no writer here, so opening and reading it would wait forever. The load must
    // refuse it as not a regular file.
    ASSERT_EQ(::mkfifo(path().toLocal8Bit().constData(), 0600), 0);
    const LoadedProgress fifo = LoadProgress(path()); // must not block
    EXPECT_TRUE(fifo.progress.items.isEmpty());
    EXPECT_FALSE(fifo.notice.isEmpty());

    ::unlink((path() + ".bak").toLocal8Bit().constData());
    // The FIFO's aside copy is removed first. The symlink then leads to a device that never ends.
    ASSERT_EQ(::symlink("/dev/zero", path().toLocal8Bit().constData()), 0);
    const LoadedProgress zero = LoadProgress(path()); // must not read without end
    EXPECT_FALSE(zero.notice.isEmpty());
}

TEST_F(ProgressFileTest, FailedSaveLeavesTheOldFileAndSaysWhy) {
    ASSERT_TRUE(SaveProgress(path(), Sample()));
    const QByteArray before = ReadAll(path());

    // A folder that cannot be written (root may write anyway: then skip).
    ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0500), 0);
    // Root can write even after chmod 0500. In that case the failed-save part is skipped.
    const bool canWrite = ::access(dir.path().toLocal8Bit().constData(), W_OK) == 0;
    if (!canWrite) {
        WorkbookProgress more = Sample();
        more.recordAnswer("z-cestiny:go", true, kToday);
        const Result<Done, QString> r = SaveProgress(path(), more);
        ASSERT_FALSE(r);
        // The error message names the file, and the old contents stay as they were.
        EXPECT_TRUE(r.error().contains("progress.json"));
        EXPECT_EQ(ReadAll(path()), before);
    }
    ::chmod(dir.path().toLocal8Bit().constData(), 0700);

    // A full disk: the file size limit stops the write part way.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // The file size limit is 64 bytes, and SIGXFSZ is ignored, so the oversized write fails
        // with an error instead of killing the child.
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        WorkbookProgress big;
        for (int i = 0; i < 100; ++i) big.recordAnswer(QString("item%1").arg(i), true, kToday);
        // The 100 items need more than 64 bytes. Exit code 3 means SaveProgress reported the
        // failure.
        _exit(SaveProgress(path(), big) ? 0 : 3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(ReadAll(path()), before);
    // The failed write leaves neither a changed file nor a temporary beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"progress.json"});
}

TEST_F(ProgressFileTest, KilledBetweenAnswersLosesNothingAnswered) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        WorkbookProgress p;
        for (int i = 0;; ++i) {
            // The child cycles through 300 item ids, missing every third answer. It saves after
            // each answer and then writes the count to the pipe.
            p.recordAnswer(QString("item%1").arg(i % 300), i % 3 != 0, kToday);
            if (!SaveProgress(path(), p)) _exit(3);
            const int answered = i + 1;
            if (::write(pipeFds[1], &answered, sizeof answered) != sizeof answered) _exit(4);
        }
    }
    ::close(pipeFds[1]);
    // The parent reads counts until 200 are acknowledged, then kills the child at some unknown
    // point, possibly in the middle of a save.
    int acknowledged = 0, n = 0;
    while (acknowledged < 200 && ::read(pipeFds[0], &n, sizeof n) == sizeof n) acknowledged = n;
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(pipeFds[0]);

    const LoadedProgress loaded = LoadProgress(path());
    EXPECT_TRUE(loaded.notice.isEmpty()) << loaded.notice.toStdString();
    int answered = 0;
    for (const ItemProgress& item : loaded.progress.items) answered += item.answered;
    // Every acknowledged answer was saved before its count was sent, so the file must hold at
    // least that many answers. The empty notice shows that no half-written file was left.
    EXPECT_GE(answered, acknowledged);
}

} // namespace
