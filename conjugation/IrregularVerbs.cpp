// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "IrregularVerbs.h"

// Reads the list once and caches it. An unbound library caches an empty list, which later calls
// keep returning.
const IrregularVerbList& IrregularVerbs::list() {
    if (!list_)
        list_ = TolvexBound() ? ReadIrregularVerbs() : IrregularVerbList{};
    return *list_;
}

// Transposes the columns into rows once and caches them. value(r) gives an empty string where a
// column is shorter than count.
const QVector<QStringList>& IrregularVerbs::rows() {
    if (!rows_) {
        const IrregularVerbList& all = list();
        QVector<QStringList> rows;
        rows.reserve(all.count);
        for (int r = 0; r < all.count; ++r) {
            QStringList row;
            for (const QStringList& column : all.columns)
                row.append(column.value(r));
            rows.append(row);
        }
        rows_ = std::move(rows);
    }
    return *rows_;
}
