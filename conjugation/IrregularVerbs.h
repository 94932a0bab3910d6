// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The irregular verbs of the verb library, read once on first need (empty
// while the library is not bound): the one list that page 53's table, the
// search, the dictionary's links and the workbook share.

#include "IrregularVerbsTable.h"

#include <QStringList>
#include <QVector>

#include <optional>

class IrregularVerbs {
public:
    const IrregularVerbList& list();
    // The same, row by row (base, past, participle, ...).
    const QVector<QStringList>& rows();

private:
    std::optional<IrregularVerbList> list_;
    std::optional<QVector<QStringList>> rows_;
};
