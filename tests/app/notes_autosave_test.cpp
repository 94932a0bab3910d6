// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The notes are on the disk a moment after typing stops, whatever ends the
// program then; two windows never drop each other's text; a full disk at
// close keeps the window open and the old file.

#include "ChildTest.h"
#include "MainFormFixture.h"
#include "WindowFeatures.h"

#include "NotesPage.h"
#include "core/NotesFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>

#include <sys/mount.h>

using NotesAutosave = MainFormFixture;

namespace {

// An empty array is returned when the file cannot be opened, so a missing file differs from any
// non-empty expected contents.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Key presses of any characters (QTest::keyClicks knows ASCII only).
void typeInto(QPlainTextEdit* memo, const QString& text) {
    // Typing always goes to the end, so the expected file is the initial notes followed by the
    // typed text.
    memo->moveCursor(QTextCursor::End);
    for (const QChar c : text) {
        // A newline is sent as Return with "\r" as its text. Any other character goes as
        // Key_unknown carrying the character as its text, which also types non-ASCII letters such
        // as "ě".
        const Qt::Key key = c == QLatin1Char('\n') ? Qt::Key_Return : Qt::Key_unknown;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier,
                        key == Qt::Key_Return ? QStringLiteral("\r") : QString(c));
        QApplication::sendEvent(memo, &press);
    }
}

} // namespace

TEST_F(NotesAutosave, TypingIsSavedShortlyAfterTheLastKey) {
    createForm();
    typeInto(form->features().notes->memo(), QStringLiteral(" a ještě něco"));
    // Checked right after the last key: nothing is written while typing.
    EXPECT_FALSE(QFile::exists(notesPath())); // not at every key
    const QByteArray wanted = EncodeNotes(NotesPage::initialNotes() + QStringLiteral(" a ještě něco"));
    // The file is polled for up to three autosave delays.
    QTRY_COMPARE_WITH_TIMEOUT(fileBytes(notesPath()), wanted, 3 * NotesPage::kAutosaveDelayMs);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(errors.isEmpty());
}

// The child part: types, says so, and waits to be killed.
TEST_F(NotesAutosave, ChildTypesAndWaits) {
    // ChildFolder is empty unless StartChildTest launched this process, so a standalone run skips.
    if (ChildFolder().isEmpty())
        GTEST_SKIP() << "runs only as the child of KillNineAfterTypingLosesNothing";
    createForm(ChildFolder() + QStringLiteral("/Usertext.txt"));
    typeInto(form->features().notes->memo(), QStringLiteral("\npřed kill -9"));
    // The empty "typed" file tells the parent that every key has been sent.
    QFile typed(ChildFolder() + QStringLiteral("/typed"));
    ASSERT_TRUE(typed.open(QIODevice::WriteOnly));
    typed.close();
    // The child waits up to a minute, long enough for the parent to kill it.
    QTest::qWait(60000);
}

TEST_F(NotesAutosave, KillNineAfterTypingLosesNothing) {
    QProcess child;
    StartChildTest(child, QStringLiteral("NotesAutosave.ChildTypesAndWaits"), dir.path());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("typed"))), 60000);
    // Two seconds and a little after the last key, SIGKILL.
    QTest::qWait(NotesPage::kAutosaveDelayMs + 500);
    // The notes must appear on disk while the child still runs, so they come from the autosave
    // rather than from closing.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(notesPath()), 10000); // a slow (sanitizer) build
    ASSERT_EQ(child.state(), QProcess::Running);
    // On Unix QProcess::kill sends SIGKILL, so no close handler runs in the child.
    child.kill();
    child.waitForFinished();
    EXPECT_EQ(fileBytes(notesPath()),
              EncodeNotes(NotesPage::initialNotes() + QStringLiteral("\npřed kill -9")));
}

TEST_F(NotesAutosave, TwoWindowsNeverDropTheOtherText) {
    createForm();
    TMainForm second(notesPath(), PageBuilding::AfterFirstPaint);
    second.show();
    typeInto(form->features().notes->memo(), QStringLiteral(" první okno"));
    ASSERT_TRUE(form->close());
    // The second window was opened before the first one saved, so its text still lacks " první
    // okno".
    typeInto(second.features().notes->memo(), QStringLiteral(" druhé okno"));
    ASSERT_TRUE(second.close());

    const QString initial = NotesPage::initialNotes();
    EXPECT_EQ(fileBytes(notesPath()), EncodeNotes(initial + QStringLiteral(" druhé okno")));
    const QStringList copies = QDir(dir.path()).entryList(
        {QStringLiteral("Usertext.txt.*")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    // The copy is named Usertext.txt followed by a four-digit year, the month, the day and six
    // more digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Usertext\\.txt\\.\\d{4}-\\d\\d-\\d\\d-\\d{6}$"))
                    .match(copies.first())
                    .hasMatch());
    EXPECT_EQ(fileBytes(dir.filePath(copies.first())),
              EncodeNotes(initial + QStringLiteral(" první okno")));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(copies.first()));
    // The single error names the copy, so the first window's text can be found again.
    EXPECT_TRUE(errors.first().contains(QStringLiteral("jiný program")));
}

TEST_F(NotesAutosave, UneditedSecondWindowTakesTheOtherText) {
    createForm();
    TMainForm second(notesPath(), PageBuilding::AfterFirstPaint);
    second.show();
    typeInto(form->features().notes->memo(), QStringLiteral(" jen tady"));
    ASSERT_TRUE(form->close());
    // The unedited second window writes nothing over the first one's save: no copy is made and no
    // error is shown.
    ASSERT_TRUE(second.close());
    EXPECT_EQ(fileBytes(notesPath()),
              EncodeNotes(NotesPage::initialNotes() + QStringLiteral(" jen tady")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Usertext.txt")});
    EXPECT_TRUE(errors.isEmpty());
}

// Out of space at close: the error box as for any failed save, the window
// stays, the old notes stay byte for byte; an autosave says it once.
TEST_F(NotesAutosave, FullDiskKeepsTheWindowOpenAndTheOldFile) {
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    // A 64 KiB tmpfs is mounted over the test folder; without the right to mount, the test skips.
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    // The guard detaches the mount when the test leaves this scope, including an early return from
    // a failed ASSERT.
    const auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });
    const QByteArray old("old notes");
    {
        QFile f(notesPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(old), old.size());
        f.close();
        QFile filler(dir.filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        // The filler grows in 4 KiB blocks until a write or flush fails, leaving the tmpfs full
        // after the old notes were written.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    createForm();
    form->features().notes->memo()->moveCursor(QTextCursor::End);
    // Twenty thousand characters make the new text far larger than the space left. The single key
    // after them is what the autosave waits on.
    form->features().notes->memo()->insertPlainText(QString(20000, QLatin1Char('n')));
    typeInto(form->features().notes->memo(), QStringLiteral("x"));
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 3 * NotesPage::kAutosaveDelayMs);
    typeInto(form->features().notes->memo(), QStringLiteral("y"));
    QTest::qWait(NotesPage::kAutosaveDelayMs + 500);
    // A second failed autosave after "y" adds no second error.
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors.last(), QStringLiteral("Cannot create file ") + notesPath());
    EXPECT_EQ(fileBytes(notesPath()), old);
    // Removing the filler frees space, so the next close can write.
    QFile::remove(dir.filePath(QStringLiteral("filler")));
    EXPECT_TRUE(form->close());
    // The form is destroyed here, before the guard detaches the tmpfs.
    form.reset();
}
