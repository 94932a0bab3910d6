// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// What main() does before the event loop, shared with the start-up benchmark
// so that both build the program's windows the same way.

#include "HelpForm.h"
#include "MainForm.h"

class QApplication;

// Names, desktop file name, window icon and default font of the application,
// and Qt's own Czech texts (LoadQtCzech); a write beyond the file size limit
// (ulimit -f) fails with an error instead of ending the program, so the usual
// failure paths report it.
void SetUpApplication();

// Installs Qt's own Czech translations (qtbase_cs from Qt's translations
// folder, Debian's qt6-translations-l10n), so that Qt's dialogs and standard
// buttons speak Czech as the rest of the program does. Once per process;
// false when they are not installed (Qt's texts then stay English).
bool LoadQtCzech();

// The main window and the hidden help window, wired as the program runs them:
// termination signals and the end of the desktop session close the main
// window the normal way, so the notes are saved.
struct ProgramWindows {
    explicit ProgramWindows(QApplication& app);

    // Quick to its first picture: the sheets not on it are built right after.
    TMainForm mainForm{QStringLiteral("Usertext.txt"), PageBuilding::AfterFirstPaint};
    THelpForm helpForm;
};
