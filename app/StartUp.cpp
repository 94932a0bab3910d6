// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "StartUp.h"

#include "ProgramFont.h"
#include "SignalCloser.h"
#include "WindowIcon.h"

#include <QApplication>

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("brevanta"));
    QApplication::setApplicationDisplayName(QStringLiteral("Brevanta"));
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.brevanta.Brevanta"));
    QApplication::setWindowIcon(BrevantaIcon());
    QApplication::setFont(ProgramFont());
}

ProgramWindows::ProgramWindows(QApplication& app) {
    mainForm.setHelpForm(&helpForm);
    CloseWindowOnTerminationSignals(&mainForm);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &mainForm,
                     [this] { mainForm.close(); });
}
