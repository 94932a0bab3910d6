// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "TextFold.h"

// Decomposes with NFKD, drops every combining mark and lowers each remaining character, so "Č"
// folds to "c"; entries and queries are both folded this way before they are compared.
QString FoldForSearch(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            continue;
        folded.append(c.toLower());
    }
    return folded;
}

namespace {

bool isWordChar(QChar c) {
    return c.isLetterOrNumber();
}

} // namespace

// Position 0 or below always starts a word; otherwise the character before it must be neither a
// letter nor a digit.
bool StartsWordAt(const QString& haystack, qsizetype pos) {
    return pos <= 0 || !isWordChar(haystack.at(pos - 1));
}

// For example, "is" at 0 is whole in "is it" but not in "isle".
bool IsWholeWordAt(const QString& haystack, qsizetype pos, qsizetype length) {
    const qsizetype end = pos + length;
    return StartsWordAt(haystack, pos) && (end >= haystack.size() || !isWordChar(haystack.at(end)));
}
