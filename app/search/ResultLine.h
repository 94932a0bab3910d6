// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// What a line of the result list says about a hit: where it stands (the
// page's title and the heading above it) and its own text, cut around the
// match when it is long. Plain text rules, no widgets.

#include "SearchIndex.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Longest own text shown on a line before it is cut around the match.
inline constexpr int kResultTextLength = 70;

// text, or when it is longer than maxLength a part of it of about that
// length around the first place where a folded word of the query stands,
// cut at spaces where it can be and marked with "…" where text was left out.
QString CutAroundMatch(const QString& text, const QStringList& foldedWords,
                       int maxLength = kResultTextLength);

// "page title › heading  —  text": the place first, the entry's own text
// after it (a short memo line after the line above it).
QString ResultLineText(const SearchEntry& entry, const QStringList& foldedWords);

// The hits without true duplicates: a later hit on the same page under the
// same heading with the same text is the same line for the reader.
QVector<SearchHit> WithoutDuplicateLines(const SearchIndex& index, const QVector<SearchHit>& hits);
