#pragma once
// Showing a search result: the page made active, its sheet scrolled so that
// the found element is in view, and a fading mark laid over it. The tree's
// selection, the title strip and the chapter list stay as they are.

#include <QRect>
#include <QString>

class FoundMark;
class Sheet;
class TMainForm;
struct SearchEntry;

// Space kept above a found element when the sheet scrolls to it, so that the
// heading or the row above it stays in sight.
inline constexpr int kJumpContext = 40;

// Shows the entry's page and place and marks it; returns the mark (nullptr
// when there is nothing to mark, such as a page without a sheet).
FoundMark* ShowSearchEntry(TMainForm* form, const SearchEntry& entry);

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

// Shows the conjugation page with verb typed into Edit1 and conjugated, as
// if the user had typed it and pressed " Časovat".
void ShowConjugationOf(TMainForm* form, const QString& verb);
