// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Two windows (two running programs) on one notes file: whoever saves last
// never silently drops what the other wrote.

#include "core/NotesFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

class TwoWriters : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("Usertext.txt")); }
    QStringList datedCopies() const {
        static const QRegularExpression dated(
            QStringLiteral("^Usertext\\.txt\\.\\d{4}-\\d\\d-\\d\\d-\\d{6}(-\\d+)?$"));
        return QDir(dir.path()).entryList(QDir::Files).filter(dated);
    }
};

} // namespace

TEST_F(TwoWriters, TheOtherTextIsMergedAdoptedOrKeptBeside) {
    struct Case {
        const char* what;
        QString start;  // in the file when both started ("" = no file)
        QString first;  // what the first window saves
        QString second; // what the second window saves afterwards
        QString inFile; // what the file holds then
        bool copy;      // the first window's text kept beside
    };
    const QString initial = QStringLiteral("úvodní text");
    const Case cases[] = {
        {"second window unedited", QStringLiteral("a"), QStringLiteral("a b"), QStringLiteral("a"),
         QStringLiteral("a b"), false},
        {"second continues the first", QStringLiteral("a"), QStringLiteral("a b"),
         QStringLiteral("a b c"), QStringLiteral("a b c"), false},
        {"second is the start of the first", QStringLiteral("a"), QStringLiteral("a b c"),
         QStringLiteral("a b"), QStringLiteral("a b c"), false},
        {"both edited differently", QStringLiteral("a"), QStringLiteral("a první"),
         QStringLiteral("a druhý"), QStringLiteral("a druhý"), true},
        {"no file at start, both typed", QString(), QStringLiteral("první"),
         QStringLiteral("druhý"), QStringLiteral("druhý"), true},
        {"no file at start, second unedited", QString(), QStringLiteral("první"), initial,
         QStringLiteral("první"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        if (!c.start.isNull()) {
            ASSERT_TRUE(NotesStore(path()).save(c.start));
        }
        NotesStore one(path()), two(path());
        (void)one.load(initial);
        (void)two.load(initial);
        ASSERT_TRUE(one.save(c.first));
        const auto saved = two.save(c.second);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->text, c.inFile);
        EXPECT_EQ(readAll(path()), EncodeNotes(c.inFile));
        if (c.copy) {
            ASSERT_EQ(datedCopies().size(), 1);
            EXPECT_EQ(saved->keptCopy, dir.filePath(datedCopies().first()));
            EXPECT_EQ(readAll(saved->keptCopy), EncodeNotes(c.first));
        } else {
            EXPECT_TRUE(datedCopies().isEmpty());
            EXPECT_TRUE(saved->keptCopy.isEmpty());
        }
        // Both agree now: the next saves are ordinary ones.
        const auto next = two.save(c.inFile + QStringLiteral("!"));
        ASSERT_TRUE(next);
        EXPECT_TRUE(next->keptCopy.isEmpty());
    }
}

// A copy made within the same second as an earlier one gets a name of its own.
TEST_F(TwoWriters, CopiesNeverReplaceEachOther) {
    NotesStore one(path()), two(path());
    (void)one.load();
    (void)two.load();
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(one.save(QStringLiteral("jedna %1").arg(round)));
        const auto saved = two.save(QStringLiteral("dvě %1").arg(round));
        ASSERT_TRUE(saved);
        EXPECT_FALSE(saved->keptCopy.isEmpty());
    }
    // From the second round on the first window finds the second one's text too.
    EXPECT_EQ(datedCopies().size(), 5);
}
