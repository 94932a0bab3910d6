// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "ResultLine.h"

#include "TextFold.h"

#include <QSet>

#include <algorithm>

namespace {

const QString kEllipsis = QStringLiteral("…");

// The folded text with, for each of its characters, the place in text it
// came from (folding may drop marks or split a ligature).
struct FoldedMap {
    QString folded;
    QVector<int> origin;
};

// Each character is folded on its own, so every folded character can be traced to one source
// index. A character that folds to two characters maps both to its index, and one that folds to
// nothing adds no entry, so folded and origin always have equal length.
FoldedMap foldWithOrigins(const QString& text) {
    FoldedMap map;
    for (int i = 0; i < text.size(); ++i) {
        const QString part = FoldForSearch(QString(text.at(i)));
        map.folded += part;
        for (int k = 0; k < part.size(); ++k)
            map.origin.append(i);
    }
    return map;
}

} // namespace

QString CutAroundMatch(const QString& text, const QStringList& foldedWords, int maxLength) {
    // A non-positive maxLength returns the text whole rather than an empty or negative window.
    if (text.size() <= maxLength || maxLength <= 0)
        return text;
    const FoldedMap map = foldWithOrigins(text);
    int matchStart = 0;
    int matchEnd = 0;
    // The match is the first word of foldedWords (in list order) found anywhere. If none is found,
    // matchStart and matchEnd stay 0, and the window starts at the text's beginning.
    for (const QString& word : foldedWords) {
        const qsizetype at = word.isEmpty() ? -1 : map.folded.indexOf(word);
        if (at < 0)
            continue;
        matchStart = map.origin.at(at);
        matchEnd = map.origin.at(at + word.size() - 1) + 1;
        break;
    }
    // A third of the room before the match, the rest after it.
    int start = std::max(0, matchStart - std::max(0, maxLength - (matchEnd - matchStart)) / 3);
    int end = std::min<int>(text.size(), start + maxLength);
    start = std::max(0, end - maxLength);
    // Whole words at both ends where a space is near.
    if (start > 0) {
        // The start moves past the first space only if that space lies within 15 characters and
        // before the match, so the match itself is never cut off.
        const qsizetype space = text.indexOf(QLatin1Char(' '), start);
        if (space >= 0 && space < matchStart && space - start < 15)
            start = int(space) + 1;
    }
    if (end < text.size()) {
        // The end is pulled back to the last space before it only if that space lies after the
        // match and within 15 characters.
        const qsizetype space = text.lastIndexOf(QLatin1Char(' '), end);
        if (space > matchEnd && end - space < 15)
            end = int(space);
    }
    // trimmed() drops a space left at either edge before the ellipses are added on the sides where
    // text was dropped.
    QString cut = text.mid(start, end - start).trimmed();
    if (start > 0)
        cut.prepend(kEllipsis);
    if (end < text.size())
        cut.append(kEllipsis);
    return cut;
}

QString ResultLineText(const SearchEntry& entry, const QStringList& foldedWords) {
    QString place = entry.pageTitle;
    // A heading equal to the entry's text is the hit itself (a heading found), so it is not
    // repeated after the page title.
    if (!entry.heading.isEmpty() && entry.heading != entry.text)
        place += QStringLiteral(" › ") + entry.heading;
    const QString own =
        entry.context.isEmpty() ? entry.text : entry.context + QLatin1Char(' ') + entry.text;
    return QStringLiteral("%1  —  %2").arg(place, CutAroundMatch(own, foldedWords));
}

QVector<SearchHit> WithoutDuplicateLines(const SearchIndex& index, const QVector<SearchHit>& hits) {
    QVector<SearchHit> kept;
    QSet<QString> seen;
    for (const SearchHit& hit : hits) {
        const SearchEntry& e = index.entry(hit.entry);
        // NUL separators keep fields from running together, so heading "ab" with context "c"
        // differs from "a" with "bc". The kind and the entry index play no part in the key, and
        // the first hit in input order is kept.
        const QString key = e.pageCode + QChar(0) + e.heading + QChar(0) + e.context + QChar(0) +
                            e.text;
        if (seen.contains(key))
            continue;
        seen.insert(key);
        kept.append(hit);
    }
    return kept;
}
