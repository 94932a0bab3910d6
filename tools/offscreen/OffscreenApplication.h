// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The application object of every program that draws without a screen (the
// widget tests, the benchmarks, pagedump): Qt's offscreen platform unless
// QT_QPA_PLATFORM chooses another, and the program's default font, so that
// measured text matches what users see.

#include <QApplication>

class OffscreenApplication : public QApplication {
public:
    OffscreenApplication(int& argc, char** argv);
};

// The main of the Google Benchmark programs: the application above, then
// every benchmark. prepare runs before them (nonzero ends the program with
// that code, for a benchmark that needs the verb library bound).
int RunBenchmarks(int argc, char** argv, int (*prepare)() = nullptr);
