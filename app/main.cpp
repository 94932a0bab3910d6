// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Brevanta: a reference of English grammar for Czech-speaking learners.
#include "CommandLine.h"
#include "StartUp.h"
#include "TolvexApi.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
    // --help and --version answer before any window (or display) is needed;
    // every other argument is ignored.
    if (const std::optional<int> exitCode = HandleCommandLine(argc, argv))
        return *exitCode;

    QApplication app(argc, argv);
    SetUpApplication();

    // The verb library is bound before the window exists: the window fills
    // the irregular verbs table from it while it is created.
    if (const QString error = BindTolvex(ExecutableDir()); !error.isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Brevanta"), error);
        return 1;
    }

    ProgramWindows windows(app);
    windows.mainForm.showAsRemembered();
    return app.exec();
}
