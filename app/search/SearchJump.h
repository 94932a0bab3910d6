// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Showing a search result on its sheet (the window has made its page the
// active one): the sheet scrolled so that the found element is in view, and
// a fading mark laid over it.

#include <QRect>
#include <QString>

class FoundMark;
class Sheet;
struct SearchEntry;

// Space kept above a found element when the sheet scrolls to it, so that the
// heading or the row above it stays in sight.
inline constexpr int kJumpContext = 40;

// Scrolls a laid-out sheet to the entry's element and marks it; returns the
// mark (nullptr without a sheet).
FoundMark* ScrollToAndMark(Sheet* sheet, const SearchEntry& entry);

// An index caption leads to a place, not to an element: marks the heading
// nearest the top-left corner of the view, if one is in view.
FoundMark* MarkHeadingInView(Sheet* sheet);

// The element's place on its sheet as it stands now (labels measured by
// their font); the entry's own rect when the sheet does not have it.
QRect FoundRect(const Sheet* sheet, const SearchEntry& entry);

// Scroll positions that bring rect into view: the horizontal position stays
// when the rect already fits across the view, the vertical one puts the
// rect kJumpContext below the view's top edge (the sheet then clamps both).
struct JumpPlace {
    int horizontal = 0;
    int vertical = 0;
};
JumpPlace JumpPlaceFor(const QRect& rect, int currentHorizontal, int viewWidth);
