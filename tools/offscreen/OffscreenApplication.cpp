// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "OffscreenApplication.h"

#include "ProgramFont.h"

#include <cstdlib>

namespace {

// Runs before QApplication's constructor, which picks the platform.
int& chooseOffscreen(int& argc) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return argc;
}

} // namespace

OffscreenApplication::OffscreenApplication(int& argc, char** argv)
    : QApplication(chooseOffscreen(argc), argv) {
    setFont(ProgramFont());
}
