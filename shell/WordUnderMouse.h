// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The word a right click points at, for looking it up in the dictionary, and
// the memos' context menus that offer it.

#include <QPoint>
#include <QString>

#include <functional>

class QTextCursor;
class TTablePanel;

// The word at the cursor's place (letters, apostrophes and hyphens inside a
// word); empty when the place is not in a word.
QString WordAt(const QTextCursor& cursor);

// The word of a table panel's row under pos, found from the row's text as the
// panel lays it out; empty between words or rows.
QString WordInPanel(const TTablePanel& panel, QPoint pos);

// The word of text around character index i; empty when i is not in a word.
QString WordAround(const QString& text, int i);

// The word under pos on a memo's viewport or a table panel (target as a
// page's context menu gets it); empty elsewhere.
class QWidget;
QString WordUnder(QWidget* target, QPoint pos);

// Gives every memo on the sheet its own context menu (copy, select all)
// followed by what extend adds for the word under the mouse.
class QMenu;
class Sheet;
void ExtendMemoMenus(Sheet* sheet, std::function<void(QMenu& menu, QWidget* target, QPoint pos)> extend);
