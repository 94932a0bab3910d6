// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Under a file size limit (ulimit -f) the window's writes fail with an error
// the usual paths report; the program is not ended by the kernel's signal and
// leaves no temporary file behind.
#include "ChildProcess.h"
#include "ProgressFile.h"
#include "StartUp.h"
#include "core/NotesFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

TEST(FileSizeLimit, WritesBeyondItFailWithoutEndingTheProgram) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString notesPath = dir.filePath(QStringLiteral("Usertext.txt"));
    const QString progressPath = dir.filePath(QStringLiteral("progress.json"));
    const std::optional<int> code = RunInChild([&] {
        SetUpApplication();
        const rlimit limit{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 10;
        // Within the limit writes go on as before.
        NotesStore notes(notesPath);
        if (!notes.save(QStringLiteral("short")))
            return 11;
        if (notes.save(QString(10000, QLatin1Char('x'))))
            return 12;
        WorkbookProgress big;
        for (int i = 0; i < 500; ++i)
            big.recordAnswer(QStringLiteral("item%1").arg(i), true, QDate(2026, 12, 16));
        if (SaveProgress(progressPath, big))
            return 13;
        return 0;
    });
    ASSERT_TRUE(code) << "the child was ended by a signal";
    EXPECT_EQ(*code, 0);
    // The short notes stay; the failed writes' temporary files are gone.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("Usertext.txt")});
}

} // namespace
