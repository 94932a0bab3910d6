// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The alphabetical index: a fixed table of 72 entries that lead to the same
// places as the chapters, the two topics without chapters and the popup menu
// items.

#include <QList>
#include <QString>

struct IndexEntry {
    QString caption;
    QString pageCode;     // decimal text: "10", "51", ...
    QString positionCode; // decimal text without leading zeros
};

// The entries in their stored order.
QList<IndexEntry> IndexEntries();

// The entries as the index list shows them: by caption in Czech alphabetical
// order (case-sensitive), whatever the process locale or the system's
// collation data.
QList<IndexEntry> SortedIndexEntries();
