// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "TextParts.h"

namespace {

// Only the six ASCII blanks count. Every byte of a multi-byte UTF-8 character is 0x80 or above, so
// trimming never cuts into one, and a no-break space is kept.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

std::string_view Trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view FirstWord(std::string_view text) {
    text = Trim(text);
    std::size_t end = 0;
    // The view points into the caller's text: "  go away" gives "go", and an all-blank text gives
    // an empty view.
    while (end < text.size() && !isBlank(text[end]))
        ++end;
    return text.substr(0, end);
}

std::string AsciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

std::vector<std::string_view> SplitAlternatives(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        // With no separator, at is npos and substr takes the rest. So "learnt / learned" yields
        // "learnt" and "learned", "a//b" yields "a" and "b" with the empty middle dropped, and an
        // empty text yields no parts.
        const std::size_t at = text.find(separator);
        const std::string_view part = Trim(text.substr(0, at));
        if (!part.empty())
            parts.push_back(part);
        if (at == std::string_view::npos)
            break;
        text.remove_prefix(at + 1);
    }
    return parts;
}
