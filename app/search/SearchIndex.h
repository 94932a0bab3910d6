// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The search index: every heading, table row, memo line and label of the
// content pages, the rows of the irregular verbs table and the captions of
// the alphabetical index, each with the place it stands at. Built from the
// page models (pages are data), not from widgets; no widgets here.

#include "PageModel.h"
#include "core/IndexTable.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

enum class SearchKind { Heading, Row, MemoLine, Verb, IndexCaption };

struct SearchEntry {
    SearchKind kind = SearchKind::Row;
    QString pageCode;      // "10" ... "100", "51" ... "57"
    QString pageTitle;     // the topic or chapter that leads to the page
    QString sheet;         // ScrollBox name; empty for index captions
    int elementIndex = -1; // place in the page's element list; -1 for none
    // The element's place in content coordinates. A label's width and height
    // are 0 in the model (labels size themselves when built).
    QRect rect;
    int part = -1;         // row of a table panel, line of a memo, row of the verbs table
    int positionCode = -1; // index captions: the entry's position code
    QString text;          // as shown
    // What stands before a short memo line in its sentence (the line above),
    // shown with it so that equal lines can be told apart; not searched.
    QString context;
    // The section heading whose section holds the entry (the modal verb a
    // "PŘÍTOMNÝ ČAS PROSTÝ" bar belongs to): the nearest one above it in its
    // column, where sections stand side by side; empty when none stands above.
    QString heading;
    QString folded; // lower case, without diacritics
};

struct SearchHit {
    int entry = 0; // index into SearchIndex::entries()
    int rank = 0;  // lower is better
    // How the query's words stand in the entry, the worst word deciding:
    // 0 whole words, 1 starts of words, 2 inside words.
    int match = 0;
};

class SearchIndex {
public:
    static constexpr int kMaxResults = 50;
    static constexpr int kMinQueryLength = 2;
    // Shorter words are found only as words or at the start of words.
    static constexpr int kMinInsideWordLength = 4;

    // Headings, table rows (one entry per row of a table panel), memo lines,
    // other labels and link panels of a page, in list order.
    void addPage(const PageModel& page, const QString& title);
    // The irregular verbs: one entry per row of the table on page 53, its
    // five cells as one line, placed on the row band across the five columns.
    void addIrregularVerbs(const PageModel& page53, const QString& title,
                           const QVector<QStringList>& rows);
    // The captions of the alphabetical index, leading to the index's places.
    void addIndexEntries(const QList<IndexEntry>& entries);

    // Entries that hold every word of the query (case and diacritics ignored),
    // best first: headings and index captions before other text, then whole
    // words before word starts before parts of words, then the order of
    // building. Parts of words count only for words of kMinInsideWordLength
    // letters or more, and only when no entry holds the query as words. An entry with the same text at nearly the same place as a
    // better one (a link panel over its memo line) is left out. Queries
    // shorter than kMinQueryLength (after trimming) find nothing. At most
    // limit hits.
    QVector<SearchHit> search(const QString& query, int limit = kMaxResults) const;

    const QVector<SearchEntry>& entries() const { return entries_; }
    const SearchEntry& entry(int i) const { return entries_.at(i); }
    // The title given with the page of that code; empty when unknown.
    QString pageTitle(const QString& pageCode) const;

private:
    void add(SearchEntry entry);
    // Gives the page's entries from firstOfPage the heading of their section.
    void setHeadings(const PageModel& page, qsizetype firstOfPage);

    QVector<SearchEntry> entries_;
    QVector<QPair<QString, QString>> titles_; // page code, title
};

// Title of each page, taken from the program's own navigation data: the topic
// caption for the grammar pages "10" ... "100", and for the verb pages
// "51" ... "57" the caption of the index entry that leads to the page's origin.
QString DefaultPageTitle(const QString& pageCode);

// The index of every built-in page, the irregular verbs (rows as the page-53
// table holds them) and the alphabetical index.
SearchIndex BuildSearchIndex(const QVector<PageModel>& pages,
                             const QVector<QStringList>& irregularRows);
