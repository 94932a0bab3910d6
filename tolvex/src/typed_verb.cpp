// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "typed_verb.h"

namespace tolvex {

namespace {

// The cast makes byte 0xA0 compare as 160 rather than as a negative char; the range from '\t' to
// '\r' covers tab, line feed, vertical tab, form feed and carriage return.
bool IsBlank(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u == ' ' || (u >= '\t' && u <= '\r') || u == 0xA0; // 0xA0: no-break space
}

// Only ASCII A-Z and a-z count as letters; any other byte is neither upper nor lower.
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

TypedVerb SplitTyped(std::string_view typed) {
    std::string_view s = TrimBlanks(typed);
    // The "to" is dropped only when a blank and more text follow. "To  go" gives "go", while "to"
    // alone and "today" stay as typed.
    if (s.size() > 3 && (s[0] == 't' || s[0] == 'T') && (s[1] == 'o' || s[1] == 'O') &&
        IsBlank(s[2]))
        s = TrimBlanks(s.substr(3));
    // The word ends at its first blank, and the particles keep that blank: "give up" gives "give"
    // and " up".
    std::size_t end = 0;
    while (end < s.size() && !IsBlank(s[end]))
        ++end;
    return {s.substr(0, end), s.substr(end)};
}

std::string AsciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (IsUpper(c))
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

Casing CasingOf(std::string_view word) {
    int letters = 0;
    bool anyLower = false;
    for (const char c : word) {
        if (IsUpper(c) || IsLower(c))
            ++letters;
        anyLower = anyLower || IsLower(c);
    }
    // At least two letters are needed for Upper, so "GO" is Upper but a lone "I" falls through to
    // Capital.
    if (letters >= 2 && !anyLower)
        return Casing::Upper;
    // Otherwise the first letter decides, and a word with no letters counts as Lower.
    for (const char c : word) {
        if (IsUpper(c))
            return Casing::Capital;
        if (IsLower(c))
            return Casing::Lower;
    }
    return Casing::Lower;
}

void ApplyCasing(std::string& text, Casing casing) {
    if (casing == Casing::Lower)
        return;
    for (char& c : text) {
        if (IsLower(c)) {
            c = static_cast<char>(c - 'a' + 'A');
            // Capital raises only the first letter and stops; Upper raises every one.
            if (casing == Casing::Capital)
                return;
        }
    }
}

} // namespace tolvex
