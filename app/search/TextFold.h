// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Text folded for matching: lower case, without diacritics, so that a learner
// who types "pridavna" on a keyboard without Czech letters finds "Přídavná".

#include <QString>

// Lower-cased, every letter stripped of its accents (decomposed, marks
// dropped). The length may differ from the input's.
QString FoldForSearch(const QString& text);

// True when the match of a folded needle at position pos in a folded haystack
// begins and ends at word boundaries (letters and digits make words).
bool IsWholeWordAt(const QString& haystack, qsizetype pos, qsizetype length);

// True when the match at pos begins a word.
bool StartsWordAt(const QString& haystack, qsizetype pos);
