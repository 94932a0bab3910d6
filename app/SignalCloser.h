// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Turns SIGTERM, SIGINT and SIGHUP into an ordinary close of a window, so that
// whatever the window saves on closing is saved then too.

class QWidget;

// Installs the handlers; the window is closed from the event loop, never from
// inside the signal handler.
void CloseWindowOnTerminationSignals(QWidget* window);
