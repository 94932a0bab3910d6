// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "VerbFilter.h"

#include "TextFold.h"

QVector<int> RowsMatchingFilter(const QVector<QStringList>& rows, const QString& text) {
    // Whitespace is trimmed and inner runs collapsed before folding, so a blank text folds to
    // empty and matches every row.
    const QString wanted = FoldForSearch(text.simplified());
    QVector<int> found;
    for (int r = 0; r < rows.size(); ++r) {
        if (wanted.isEmpty()) {
            found.append(r);
            continue;
        }
        for (const QString& cell : rows.at(r)) {
            if (FoldForSearch(cell).contains(wanted)) {
                found.append(r);
                // Stops at the first matching cell, so each row's index is appended at most once.
                break;
            }
        }
    }
    return found;
}
