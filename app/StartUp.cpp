// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "StartUp.h"

#include "ProgramFont.h"
#include "SignalCloser.h"
#include "WindowIcon.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <csignal>

void SetUpApplication() {
    // Without this the kernel's SIGXFSZ kills the program mid-write.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication::setApplicationName(QStringLiteral("brevanta"));
    // No display name: Qt would append it to every window's caption, and the
    // captions already say what they are (" Brevanta - verze bez slovníku").
    // The desktop entry gives the desktop its name.
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.brevanta.Brevanta"));
    QApplication::setWindowIcon(BrevantaIcon());
    QApplication::setFont(ProgramFont());
    LoadQtCzech();
}

bool LoadQtCzech() {
    // Owned by the application: gone with it, loaded again for a new one.
    static QPointer<QTranslator> installed;
    if (installed)
        return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_cs"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}

ProgramWindows::ProgramWindows(QApplication& app) {
    mainForm.setHelpForm(&helpForm);
    mainForm.setRememberedStatePath(RememberedStatePath());
    CloseWindowOnTerminationSignals(&mainForm);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &mainForm,
                     [this] { mainForm.close(); });
}
