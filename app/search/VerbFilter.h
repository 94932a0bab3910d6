// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The filter of the irregular verbs table: which rows hold the typed text
// in any of their cells, case and diacritics ignored ("bou" finds bind -
// bound, "lhat" finds lie - lhát). No widgets.

#include <QString>
#include <QStringList>
#include <QVector>

// Indexes of the rows that match, in table order; every row for an empty
// or blank text.
QVector<int> RowsMatchingFilter(const QVector<QStringList>& rows, const QString& text);
