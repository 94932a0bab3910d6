// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "PageCatalogue.h"

// Linear search in catalogue order. The code text must match exactly, so "057" finds no page.
const PageRecord* FindPage(QAnyStringView code) {
    for (const PageRecord& page : kPageCatalogue)
        if (QAnyStringView::equal(code, QLatin1StringView(page.code)))
            return &page;
    return nullptr;
}

// The number becomes decimal text, so 57 finds "57".
const PageRecord* FindPage(int code) {
    return FindPage(QString::number(code));
}

// Pages without a sheet are skipped.
const PageRecord* FindPageOfSheet(QAnyStringView sheetName) {
    for (const PageRecord& page : kPageCatalogue)
        if (page.sheet && QAnyStringView::equal(sheetName, QLatin1StringView(page.sheet)))
            return &page;
    return nullptr;
}

QString SheetNameForCode(QAnyStringView code) {
    const PageRecord* page = FindPage(code);
    return page ? page->sheetName() : QString();
}

// For example Grid 1203 gives H 120, V 30; TwoColumns 2045 gives H 200, V 450; Column 7 gives H 0,
// V 70.
ScrollPlace DecodePosition(PositionRule rule, int code) {
    switch (rule) {
    case PositionRule::Grid:
        return {(code / 100) * 10, (code % 100) * 10};
    case PositionRule::Column:
        return {0, code * 10};
    case PositionRule::TwoColumns:
        return {(code / 1000) * 100, (code % 1000) * 10};
    // None, and any value outside the enum, falls through to 0, 0.
    case PositionRule::None:
        break;
    }
    return {};
}
