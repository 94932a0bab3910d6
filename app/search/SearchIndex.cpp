// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "SearchIndex.h"

#include "TextFold.h"
#include "core/Topics.h"

#include <algorithm>
#include <limits>

namespace {

bool isHeadingLook(const QString& look) {
    return look == QLatin1String("heading") || look == QLatin1String("subheading");
}

// A ring mark is a lone "o" over a letter; it is no text of its own.
bool isWorthIndexing(const QString& text) {
    return text.trimmed().size() >= 2;
}

QRect rowBand(const PageElement& panel, int row) {
    const int rows = std::max(panel.rows, 1);
    const int pitch = panel.height / rows;
    return QRect(panel.left, panel.top + row * pitch, panel.width, pitch);
}

// Memo lines stand one text line apart from the memo's top edge; a line that
// wraps pushes the next ones down, so this is where a line starts at the
// earliest, which is good enough to bring it into view.
constexpr int kMemoLinePitch = 13;

// A memo line shorter than this is shown after the line above it.
constexpr int kShortLine = 30;

// How far apart two entries with the same text may stand and still be one
// place (a link's real top against the estimated top of its memo line).
constexpr int kSamePlaceSlack = 2 * kMemoLinePitch;

QRect memoLine(const PageElement& memo, int line) {
    const int top = std::min(memo.top + 2 + line * kMemoLinePitch, memo.top + memo.height - 1);
    return QRect(memo.left, top, memo.width, kMemoLinePitch);
}

} // namespace

void SearchIndex::add(SearchEntry entry) {
    entry.folded = FoldForSearch(entry.text);
    entries_.append(std::move(entry));
}

void SearchIndex::addPage(const PageModel& page, const QString& title) {
    titles_.append({page.code, title});
    const qsizetype firstOfPage = entries_.size();
    for (int i = 0; i < page.elements.size(); ++i) {
        const PageElement& element = page.elements.at(i);
        SearchEntry base;
        base.pageCode = page.code;
        base.pageTitle = title;
        base.sheet = page.sheet;
        base.elementIndex = i;
        switch (element.kind) {
        case ElementKind::Label:
        case ElementKind::Link:
            if (element.texts.isEmpty() || !isWorthIndexing(element.texts.first()))
                break;
            base.kind = element.kind == ElementKind::Label && isHeadingLook(element.look)
                            ? SearchKind::Heading
                            : SearchKind::Row;
            base.rect = QRect(element.left, element.top, element.width, element.height);
            base.text = element.texts.first().trimmed();
            add(base);
            break;
        case ElementKind::Panel:
            for (int row = 0; row < element.texts.size() && row < std::max(element.rows, 1);
                 ++row) {
                if (!isWorthIndexing(element.texts.at(row)))
                    continue;
                SearchEntry entry = base;
                entry.kind = SearchKind::Row;
                entry.rect = rowBand(element, row);
                entry.part = row;
                entry.text = element.texts.at(row).trimmed();
                add(entry);
            }
            break;
        case ElementKind::Memo:
            for (int line = 0; line < element.texts.size(); ++line) {
                if (!isWorthIndexing(element.texts.at(line)))
                    continue;
                SearchEntry entry = base;
                entry.kind = SearchKind::MemoLine;
                entry.rect = memoLine(element, line);
                entry.part = line;
                entry.text = element.texts.at(line).trimmed();
                if (entry.text.size() < kShortLine && line > 0)
                    entry.context = element.texts.at(line - 1).trimmed();
                add(entry);
            }
            break;
        case ElementKind::Picture:
            break;
        }
    }
    setHeadings(page, firstOfPage);
}

namespace {

// A section heading with the area it governs. Sections stand in columns and
// side by side: a heading names what lies below it in its own column, down
// to the next heading of that column, and reaches into the columns to its
// right only where its own content does.
struct SectionHeading {
    int top = 0;
    int start = 0; // left edge of the section: its section picture, else the label
    int reach = 0; // right edge of the content under it in its column
    QString text;
};

// Edges closer than this are one column edge (a picture at 5, a table at 4).
constexpr int kColumnSlack = 10;

// The left edges of the page's columns, ascending.
QVector<int> columnStarts(const QVector<SectionHeading>& headings) {
    QVector<int> starts;
    for (const SectionHeading& h : headings)
        starts.append(h.start);
    std::sort(starts.begin(), starts.end());
    QVector<int> merged;
    for (int s : std::as_const(starts))
        if (merged.isEmpty() || s - merged.last() > kColumnSlack)
            merged.append(s);
    return merged;
}

// The column that holds the left edge x: the last one starting at or before
// it; left of every column, the first.
int columnAt(const QVector<int>& starts, int x) {
    int column = 0;
    for (int c = 0; c < starts.size(); ++c)
        if (starts.at(c) <= x + kColumnSlack)
            column = c;
    return column;
}

QVector<SectionHeading> sectionHeadings(const PageModel& page) {
    QVector<SectionHeading> headings;
    for (int i = 0; i < page.elements.size(); ++i) {
        const PageElement& element = page.elements.at(i);
        if (element.kind != ElementKind::Label || element.look != QLatin1String("heading") ||
            element.texts.isEmpty())
            continue;
        SectionHeading h;
        h.top = element.top;
        h.start = element.left;
        // The section's picture stands just before its heading, left of it.
        if (i > 0) {
            const PageElement& before = page.elements.at(i - 1);
            if (before.kind == ElementKind::Picture && before.left < element.left &&
                std::abs(before.top - element.top) <= 2 * kColumnSlack)
                h.start = before.left;
        }
        h.text = element.texts.first().trimmed();
        headings.append(h);
    }
    const QVector<int> starts = columnStarts(headings);
    for (SectionHeading& h : headings) {
        const int column = columnAt(starts, h.start);
        int below = std::numeric_limits<int>::max();
        for (const SectionHeading& other : std::as_const(headings))
            if (other.top > h.top && columnAt(starts, other.start) == column)
                below = std::min(below, other.top);
        h.reach = h.start;
        for (const PageElement& element : page.elements) {
            if (element.kind == ElementKind::Label || element.kind == ElementKind::Picture)
                continue;
            if (element.top >= h.top && element.top < below &&
                columnAt(starts, element.left) == column)
                h.reach = std::max(h.reach, element.left + element.width);
        }
    }
    return headings;
}

// The heading whose section holds a place with that left edge and top.
QString headingOver(const QVector<SectionHeading>& headings, const QVector<int>& starts, int left,
                    int top) {
    const int column = columnAt(starts, left);
    const SectionHeading* best = nullptr;
    bool bestInColumn = false;
    const SectionHeading* anyAbove = nullptr;
    for (const SectionHeading& h : headings) {
        if (h.top > top)
            continue;
        const int hColumn = columnAt(starts, h.start);
        if (hColumn <= column && (!anyAbove || h.top > anyAbove->top))
            anyAbove = &h;
        const bool inColumn = hColumn == column;
        const bool spans = hColumn < column && h.reach > starts.at(column) + kColumnSlack;
        if (!inColumn && !spans)
            continue;
        if (!best || h.top > best->top || (h.top == best->top && inColumn && !bestInColumn)) {
            best = &h;
            bestInColumn = inColumn;
        }
    }
    // A column with no heading of its own above the place: the one nearest above.
    if (!best)
        best = anyAbove;
    return best ? best->text : QString();
}

} // namespace

void SearchIndex::setHeadings(const PageModel& page, qsizetype firstOfPage) {
    const QVector<SectionHeading> headings = sectionHeadings(page);
    if (headings.isEmpty())
        return;
    const QVector<int> starts = columnStarts(headings);
    for (qsizetype i = firstOfPage; i < entries_.size(); ++i) {
        SearchEntry& entry = entries_[i];
        entry.heading = headingOver(headings, starts, entry.rect.left(), entry.rect.top());
    }
}

void SearchIndex::addIrregularVerbs(const PageModel& page53, const QString& title,
                                    const QVector<QStringList>& rows) {
    // The five columns stand side by side from TablePanelVerb1 to TablePanelVerb5.
    const PageElement* first = page53.find(QStringLiteral("TablePanelVerb1"));
    const PageElement* last = page53.find(QStringLiteral("TablePanelVerb5"));
    if (!first || !last)
        return;
    const int index = int(first - page53.elements.constData());
    const int width = last->left + last->width - first->left;
    constexpr int kPitch = 13;
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList& cells = rows.at(row);
        if (cells.isEmpty() || cells.first().trimmed().isEmpty())
            continue;
        SearchEntry entry;
        entry.kind = SearchKind::Verb;
        entry.pageCode = page53.code;
        entry.pageTitle = title;
        entry.sheet = page53.sheet;
        entry.elementIndex = index;
        entry.rect = QRect(first->left, first->top + row * kPitch, width, kPitch + 1);
        entry.part = row;
        QStringList forms = cells.mid(0, 4);
        entry.text = forms.join(QStringLiteral(", "));
        if (cells.size() > 4 && !cells.at(4).isEmpty())
            entry.text += QStringLiteral(" – ") + cells.at(4);
        add(entry);
    }
}

void SearchIndex::addIndexEntries(const QList<IndexEntry>& entries) {
    for (const IndexEntry& index : entries) {
        SearchEntry entry;
        entry.kind = SearchKind::IndexCaption;
        entry.pageCode = index.pageCode;
        entry.pageTitle = pageTitle(index.pageCode);
        if (entry.pageTitle.isEmpty())
            entry.pageTitle = DefaultPageTitle(index.pageCode);
        entry.positionCode = index.positionCode.toInt();
        entry.text = index.caption;
        add(entry);
    }
}

QString SearchIndex::pageTitle(const QString& pageCode) const {
    for (const auto& [code, title] : titles_)
        if (code == pageCode)
            return title;
    return {};
}

namespace {

// How the query's words stand in a folded text, the worst word deciding:
// 0 whole word, 1 start of a word, 2 inside a word, 3 not there. A word
// shorter than kMinInsideWordLength inside another ("went" in "twenty",
// "is" in "this") is chance, not a hit.
int WorstQuality(const QString& text, const QStringList& words) {
    int worst = 0;
    for (const QString& word : words) {
        const int worstAllowed = word.size() < SearchIndex::kMinInsideWordLength ? 1 : 2;
        int best = 3;
        for (qsizetype pos = text.indexOf(word); pos >= 0 && best > 0;
             pos = text.indexOf(word, pos + 1)) {
            const int quality = IsWholeWordAt(text, pos, word.size()) ? 0
                                : StartsWordAt(text, pos)             ? 1
                                                                      : 2;
            if (quality <= worstAllowed)
                best = std::min(best, quality);
        }
        if (best == 3)
            return 3;
        worst = std::max(worst, best);
    }
    return worst;
}

} // namespace

QVector<SearchHit> SearchIndex::search(const QString& query, int limit) const {
    QVector<SearchHit> hits;
    const QString trimmed = query.simplified();
    if (trimmed.size() < kMinQueryLength || limit <= 0)
        return hits;
    const QStringList words = FoldForSearch(trimmed).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return hits;

    // Each hit's worst word: 0 whole word, 1 start of a word, 2 inside a word.
    QVector<int> worsts;
    for (int i = 0; i < entries_.size(); ++i) {
        const int worst = WorstQuality(entries_.at(i).folded, words);
        if (worst > 2)
            continue;
        const SearchKind kind = entries_.at(i).kind;
        const bool headingLike = kind == SearchKind::Heading || kind == SearchKind::IndexCaption;
        hits.append({i, (headingLike ? 0 : 3) + worst, worst});
        worsts.append(worst);
    }
    // Parts of words only when no entry holds the words as words.
    if (std::any_of(worsts.cbegin(), worsts.cend(), [](int w) { return w < 2; })) {
        QVector<SearchHit> better;
        for (int h = 0; h < hits.size(); ++h)
            if (worsts.at(h) < 2)
                better.append(hits.at(h));
        hits = better;
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const SearchHit& a, const SearchHit& b) { return a.rank < b.rank; });

    // A link panel lies over the memo line that holds its words: one place,
    // one result.
    QVector<SearchHit> kept;
    for (const SearchHit& hit : std::as_const(hits)) {
        if (kept.size() >= limit)
            break;
        const SearchEntry& candidate = entries_.at(hit.entry);
        const bool samePlace = std::any_of(kept.cbegin(), kept.cend(), [&](const SearchHit& k) {
            const SearchEntry& shown = entries_.at(k.entry);
            return shown.pageCode == candidate.pageCode && shown.folded == candidate.folded &&
                   !candidate.rect.isNull() && !shown.rect.isNull() &&
                   std::abs(shown.rect.top() - candidate.rect.top()) <= kSamePlaceSlack &&
                   shown.rect.left() <= candidate.rect.left() + candidate.rect.width() &&
                   candidate.rect.left() <= shown.rect.left() + shown.rect.width();
        });
        if (!samePlace)
            kept.append(hit);
    }
    return kept;
}

QString DefaultPageTitle(const QString& pageCode) {
    bool ok = false;
    const int code = pageCode.toInt(&ok);
    if (!ok)
        return {};
    if (code % 10 == 0 && code >= 10 && code <= kGrammarTopicCount * 10)
        return QString::fromUtf16(Topics()[code / 10 - 1].caption);
    for (const IndexEntry& entry : IndexEntries())
        if (entry.pageCode == pageCode && entry.positionCode == QLatin1String("0"))
            return entry.caption;
    return {};
}

SearchIndex BuildSearchIndex(const QVector<PageModel>& pages,
                             const QVector<QStringList>& irregularRows) {
    SearchIndex index;
    for (const PageModel& page : pages) {
        const QString title = DefaultPageTitle(page.code);
        index.addPage(page, title);
        if (page.code == QLatin1String("53"))
            index.addIrregularVerbs(page, title, irregularRows);
    }
    index.addIndexEntries(IndexEntries());
    return index;
}
