#pragma once
// Adds the search field, the keyboard use of the lists and menus and the
// accessible texts to a built main window. Everything is found by object
// name and through the window's public methods; the window needs only to
// call this once, at the end of its constructor.

class SearchBox;
class TMainForm;

// Returns the search field (also reachable as the child "SearchField"). A
// second call on the same window installs nothing and returns the field.
SearchBox* InstallSearchAndKeyboard(TMainForm* form);

// Left edge and size of the search field on the top strip: right of
// TensesButton (Left 55, 24 px wide) with a small gap.
inline constexpr int kSearchFieldLeft = 85;
inline constexpr int kSearchFieldWidth = 220;
inline constexpr int kSearchFieldHeight = 22;
