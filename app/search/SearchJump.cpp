// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "SearchJump.h"

#include "ConjugationPage.h"
#include "FoundMark.h"
#include "SearchIndex.h"
#include "Sheet.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

namespace {

// An index caption leads to a place, not to an element: mark the heading
// nearest the top-left corner of the view there, if one is in view.
QRect headingInView(const Sheet* sheet) {
    const QRect view(QPoint(sheet->horizontalPosition(), sheet->verticalPosition()),
                     sheet->visiblePageSize());
    QRect best;
    int bestDistance = 0;
    for (const SheetElementInfo& element : sheet->elements()) {
        if (element.kind != ElementKind::Label || element.look != QLatin1String("heading") ||
            !view.intersects(element.rect))
            continue;
        const int distance =
            (element.rect.top() - view.top()) * 4 + std::abs(element.rect.left() - view.left());
        if (best.isNull() || distance < bestDistance) {
            best = element.rect;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

QRect FoundRect(const Sheet* sheet, const SearchEntry& entry) {
    if (!sheet || entry.kind == SearchKind::Verb || entry.elementIndex < 0)
        return entry.rect;
    const QVector<SheetElementInfo> elements = sheet->elements();
    if (entry.elementIndex >= elements.size())
        return entry.rect;
    const SheetElementInfo& element = elements.at(entry.elementIndex);
    // A label takes its measured size.
    if (element.kind == ElementKind::Label || element.kind == ElementKind::Link)
        return element.rect;
    // A memo line where the memo lays it out, wrapped lines included.
    auto* memo = qobject_cast<QPlainTextEdit*>(element.widget);
    if (entry.kind == SearchKind::MemoLine && memo && entry.part >= 0) {
        const QTextBlock block = memo->document()->findBlockByNumber(entry.part);
        if (!block.isValid())
            return entry.rect;
        QTextCursor cursor(block);
        const QRect first = memo->cursorRect(cursor);
        cursor.movePosition(QTextCursor::EndOfBlock);
        const QRect last = memo->cursorRect(cursor);
        const QPoint top = memo->viewport()->mapTo(sheet->content(), QPoint(0, first.top()));
        const QPoint bottom = memo->viewport()->mapTo(sheet->content(), QPoint(0, last.bottom()));
        // The memo lays its lines out at the zoom shown; the rect is in page pixels.
        const QRect lines = sheet->toPage(QRect(QPoint(0, top.y()), QPoint(0, bottom.y())));
        return QRect(element.rect.left(), lines.top(), element.rect.width(), lines.height())
            .intersected(element.rect);
    }
    return entry.rect;
}

JumpPlace JumpPlaceFor(const QRect& rect, int currentHorizontal, int viewWidth) {
    JumpPlace place;
    const bool fitsAcross =
        rect.left() >= currentHorizontal && rect.right() < currentHorizontal + viewWidth;
    place.horizontal = fitsAcross ? currentHorizontal : std::max(0, rect.left() - 10);
    place.vertical = std::max(0, rect.top() - kJumpContext);
    return place;
}

FoundMark* MarkHeadingInView(Sheet* sheet) {
    if (!sheet)
        return nullptr;
    const QRect heading = headingInView(sheet);
    return heading.isNull() ? nullptr : new FoundMark(sheet->content(), heading);
}

FoundMark* ScrollToAndMark(Sheet* sheet, const SearchEntry& entry) {
    if (!sheet)
        return nullptr;
    const QRect rect = FoundRect(sheet, entry);
    const JumpPlace place =
        JumpPlaceFor(rect, sheet->horizontalPosition(), sheet->visiblePageSize().width());
    sheet->setPosition(place.horizontal, place.vertical);
    return new FoundMark(sheet->content(), rect);
}
