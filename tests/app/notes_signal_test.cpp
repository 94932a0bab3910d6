// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// A flood of termination signals at a busy program: the handler never
// blocks, leaves errno alone, and one close follows.

#include "ChildTest.h"
#include "MainFormFixture.h"
#include "WindowFeatures.h"

#include "core/NotesFile.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

#include <cerrno>
#include <csignal>
#include <fcntl.h>

using NotesSignals = MainFormFixture;

namespace {

QSet<int> openDescriptors() {
    QSet<int> fds;
    for (const QString& name : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System))
        fds.insert(name.toInt());
    return fds;
}

} // namespace

// The child part: the flood, in a process of its own.
TEST_F(NotesSignals, ChildFloodedWhileBusy) {
    if (ChildFolder().isEmpty())
        GTEST_SKIP() << "runs only as the child of TenThousandSignalsCloseOnce";
    createForm(ChildFolder() + QStringLiteral("/Usertext.txt"));
    form->features().notes->memo()->setPlainText(QStringLiteral("před záplavou signálů"));
    const QSet<int> before = openDescriptors();
    CloseWindowOnTerminationSignals(form.get());
    for (const int fd : openDescriptors() - before) {
        if (::fcntl(fd, F_GETFD) >= 0) {
            EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC) << fd;
        }
    }
    // Busy: no event is handled while the signals come.
    for (int i = 0; i < 10000; ++i) {
        errno = EDOM;
        ASSERT_EQ(::raise(i % 2 ? SIGTERM : SIGHUP), 0);
        ASSERT_EQ(errno, EDOM) << "after signal " << i;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!form->isVisible(), 5000);
    EXPECT_EQ(QFile(ChildFolder() + QStringLiteral("/Usertext.txt")).size(),
              EncodeNotes(QStringLiteral("před záplavou signálů")).size());
}

TEST_F(NotesSignals, TenThousandSignalsCloseOnce) {
    QProcess child;
    StartChildTest(child, QStringLiteral("NotesSignals.ChildFloodedWhileBusy"), dir.path());
    const bool finished = child.waitForFinished(60000);
    if (!finished)
        child.kill();
    ASSERT_TRUE(finished) << "the program hung";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    QFile notes(notesPath());
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), EncodeNotes(QStringLiteral("před záplavou signálů")));
}
