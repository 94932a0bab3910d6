#pragma once
// The content sheets of the notebook, in notebook order: page code and the
// sheet's name on the window.

#include <QString>
#include <QStringView>

#include <array>

struct SheetEntry {
    const char* code;
    const char* sheet;
};

inline constexpr std::array<SheetEntry, 16> contentSheets{{
    {"10", "ScrollBox1"},
    {"20", "ScrollBox2"},
    {"30", "ScrollBox3"},
    {"40", "ScrollBox4"},
    {"50", "ScrollBox5"},
    {"51", "ScrollBox51"},
    {"52", "ScrollBox52"},
    {"53", "ScrollBox53"},
    {"54", "ScrollBox54"},
    {"55", "ScrollBox55"},
    {"56", "ScrollBox56"},
    {"57", "ScrollBox57"},
    {"60", "ScrollBox6"},
    {"70", "ScrollBox7"},
    {"80", "ScrollBox8"},
    {"90", "ScrollBox9"},
}};

// "100" is a sheet too, but it shares its page with the notes area.
inline constexpr SheetEntry notesPageSheet{"100", "ScrollBox10"};

// Every sheet of the window: the content sheets, then the notes page's.
inline constexpr std::array<SheetEntry, contentSheets.size() + 1> allSheets = [] {
    std::array<SheetEntry, contentSheets.size() + 1> all{};
    for (std::size_t i = 0; i < contentSheets.size(); ++i)
        all[i] = contentSheets[i];
    all.back() = notesPageSheet;
    return all;
}();

// The sheet name for a page code, or an empty string when the code names no sheet.
inline QString sheetNameForCode(QStringView code) {
    for (const SheetEntry& e : allSheets)
        if (code == QLatin1StringView(e.code))
            return QLatin1StringView(e.sheet).toString();
    return QString();
}
