// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// What the window remembers from one run to the next: its size and place,
// whether it was maximised, the contents panel's width and visibility, and the
// page shown with its scroll place (in page pixels), the pages' zoom. Kept in an
// INI file in the user's configuration folder. No widgets: the window turns
// this into its state and back.

#include "Result.h"

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

struct RememberedState {
    QRect geometry; // the window's normal (not maximised) frame-less geometry
    bool maximised = true;
    int contentsWidth = 0; // the splitter's left part; 0: as built
    bool contentsVisible = true;
    QString page; // page code; empty: the first page
    int horizontal = 0;
    int vertical = 0;
    int zoom = 100; // per cent, one of the zoom steps
    friend bool operator==(const RememberedState&, const RememberedState&) = default;
};

// The settings file in the user's configuration folder.
QString RememberedStatePath();

// The state in the file; nullopt when there is none, or when it cannot be
// read or is damaged (the program then starts as on its first run).
// Values out of their range are left at their defaults one by one.
std::optional<RememberedState> ReadRememberedState(const QString& path);

// Writes the whole state; the Czech message when the file cannot be written.
// Nothing is written while the file or its lock file (path + ".lock") is
// anything but a regular file (a FIFO, a device, a folder): opening those
// could block the close or read without end.
Result<Done, QString> WriteRememberedState(const QString& path, const RememberedState& state);

// The remembered window rectangle fitted to the screens' available areas
// (given primary first): on the screen it overlaps most (the first when it
// overlaps none), no larger than that screen's area and moved wholly onto it.
// An invalid rectangle, or no screens, is returned as it is.
QRect FitToScreens(const QRect& wanted, const QList<QRect>& available);
