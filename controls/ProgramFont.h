// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The program's default font: Arial at 11 px, the window's and the notebook's
// font. Set by pixel size so that every place stays in 96-dpi pixels.

#include <QFont>

inline QFont ProgramFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    return font;
}
