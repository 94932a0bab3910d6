// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// A test that runs a part of itself as a second copy of the test program: for
// what must happen to a whole process (a kill -9, a flood of signals) and
// must not hang or end the test run.
//
// The part is an ordinary test that skips itself unless the environment names
// the folder it works in; RunChildTest starts it and hands it that folder.

#include <QProcess>
#include <QProcessEnvironment>
#include <QCoreApplication>
#include <QString>
#include <gtest/gtest.h>

inline constexpr const char* kChildFolderVariable = "BREVANTA_TEST_CHILD_FOLDER";

// The folder of this run as the child part, or empty in an ordinary run.
inline QString ChildFolder() {
    return qEnvironmentVariable(kChildFolderVariable);
}

// Starts the named test ("Suite.Name") as a child working in folder.
inline void StartChildTest(QProcess& child, const QString& test, const QString& folder) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildFolderVariable), folder);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + test});
    ASSERT_TRUE(child.waitForStarted());
}
