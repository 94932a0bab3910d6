// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Rows of a table as they go to the clipboard: plain text with a tab
// between cells and a line per row (for editors and spreadsheets), and the
// same as an HTML table (for word processors).

#include <QString>
#include <QStringList>
#include <QVector>

struct TableForClipboard {
    QString text;
    QString html;
};

// Cells are trimmed; HTML special characters are escaped.
TableForClipboard TableRowsForClipboard(const QVector<QStringList>& rows);
