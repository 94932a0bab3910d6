// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The main window's way to its content sheets.

#include <QString>

class QWidget;
class Sheet;

// The sheet of a page built from its page file, or nullptr when the program
// has no (sound) page file for that code.
Sheet* createSheet(const QString& pageCode, QWidget* parent);

// The sheet of a page that is built when it is first shown or asked about
// (see Sheet); empty, like a page without a sound file, if it has none.
Sheet* createSheetOnFirstNeed(const QString& pageCode, const QString& sheetName);
