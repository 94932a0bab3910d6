// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "MainFormFixture.h"
#include "WindowFeatures.h"

#include "NotesPage.h"
#include "core/NotesFile.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <csignal>

using NotesOnClose = MainFormFixture;

namespace {
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
} // namespace

TEST_F(NotesOnClose, FirstCloseWritesTheInitialLines) {
    createForm();
    EXPECT_EQ(form->features().notes->memo()->toPlainText(), NotesPage::initialNotes());
    ASSERT_TRUE(form->close());
    EXPECT_EQ(fileBytes(notesPath()),
              QByteArray("Text napsan\xFD zde bude automaticky ulo\x9E" "en \r\n"
                         "p\xF8i ukon\xE8" "en\xED programu a p\xF8i dal\x9A\xEDm spu\x9At\xECn\xED \r\n"
                         "automaticky zobrazen."));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(NotesOnClose, NotesAreShownAgainAtTheNextStart) {
    ASSERT_TRUE(writeFile(notesPath(), "first\r\nsecond line \xE8\r\n"));
    createForm();
    EXPECT_EQ(form->features().notes->memo()->toPlainText(), QStringLiteral("first\nsecond line č\n"));
    form->features().notes->memo()->setPlainText(QStringLiteral("edited ž\n\nend"));
    clickTopic(15); // "Konec"
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(fileBytes(notesPath()), QByteArray("edited \x9E\r\n\r\nend"));
}

TEST_F(NotesOnClose, FileThatCannotBeCreatedKeepsTheWindowOpen) {
    const QString folder = dir.filePath(QStringLiteral("later"));
    const QString path = folder + QStringLiteral("/Usertext.txt");
    createForm(path);
    form->features().notes->memo()->setPlainText(QStringLiteral("keep me"));
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first(), QStringLiteral("Cannot create file ") + path);
    // The next attempt writes again.
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(form->close());
    EXPECT_EQ(fileBytes(path), QByteArray("keep me"));
}

TEST_F(NotesOnClose, NotesNotChangedNeverKeepTheWindowOpen) {
    // A working folder where nothing can be created: the initial lines, or
    // a text typed and taken back, are no reason to stay.
    const QString path = dir.filePath(QStringLiteral("missing/Usertext.txt"));
    for (const QString& typed : {QString(), QStringLiteral("x")}) {
        SCOPED_TRACE(typed.toStdString());
        createForm(path);
        if (!typed.isEmpty()) {
            form->features().notes->memo()->setPlainText(typed);
            form->features().notes->memo()->setPlainText(NotesPage::initialNotes());
        }
        EXPECT_TRUE(form->close());
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(errors.isEmpty());
        form.reset();
    }
}

TEST_F(NotesOnClose, TerminationSignalClosesTheWindowAndSavesTheNotes) {
    createForm();
    form->features().notes->memo()->setPlainText(QStringLiteral("typed before SIGTERM"));
    CloseWindowOnTerminationSignals(form.get());
    ::raise(SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(!form->isVisible(), 2000);
    EXPECT_EQ(fileBytes(notesPath()), QByteArray("typed before SIGTERM"));
}

TEST_F(NotesOnClose, NotesStayInViewWhileTheSheetScrolls) {
    createForm();
    clickTopic(10);
    auto* page = qobject_cast<NotesPage*>(form->pages()->currentWidget());
    ASSERT_TRUE(page);
    const QPoint before = page->descMemo()->mapTo(page, QPoint(0, 0));
    page->sheet()->setPosition(0, 500);
    EXPECT_GT(page->sheet()->verticalPosition(), 0);
    EXPECT_EQ(page->descMemo()->mapTo(page, QPoint(0, 0)), before);
    EXPECT_EQ(page->sheet()->width(), 200);
}

// The notes area is made after the first picture, but the file is read as
// the window is shown: closed before the area stands, the window writes back
// what it read, and a text another window saved in between is not taken for
// this one's.
TEST_F(NotesOnClose, ClosedBeforeTheNotesAreaStandsKeepsTheFile) {
    ASSERT_TRUE(writeFile(notesPath(), "read at show\r\n"));
    createForm();
    auto* page = form->findChild<NotesPage*>();
    ASSERT_TRUE(page);
    ASSERT_FALSE(page->isBuilt()); // the event loop has not run yet
    ASSERT_TRUE(form->close());
    EXPECT_EQ(fileBytes(notesPath()), QByteArray("read at show\r\n"));
    EXPECT_TRUE(errors.isEmpty());

    createForm();
    page = form->findChild<NotesPage*>();
    ASSERT_TRUE(writeFile(notesPath(), "written by another window"));
    ASSERT_FALSE(page->isBuilt());
    EXPECT_EQ(page->descMemo()->toPlainText(), QStringLiteral("read at show\n"));
    ASSERT_TRUE(form->close());
    // Unedited here: the other window's text stays.
    EXPECT_EQ(fileBytes(notesPath()), QByteArray("written by another window"));
}
