// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "VariantMarks.h"

namespace {

bool IsBlank(char c) {
    // A CR counts as blank, so lines ending in CRLF lose it when trimmed.
    return c == ' ' || c == '\t' || c == '\r';
}

bool IsFormLetter(char c) {
    // Only ASCII letters and the hyphen count: a form after "/" ends at the first other byte, such
    // as a space, a comma or a non-ASCII letter.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

VariantMarks VariantMarks::parse(std::string_view text) {
    VariantMarks marks;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        // The form is the text before the first blank; the mark is the rest, trimmed, so it may
        // contain spaces.
        std::size_t gap = 0;
        while (gap < line.size() && !IsBlank(line[gap]))
            ++gap;
        const std::string_view mark = Trimmed(line.substr(gap));
        // A form listed twice keeps its first mark, as emplace does not replace an existing key.
        if (!mark.empty())
            marks.m_marks.emplace(std::string(line.substr(0, gap)), std::string(mark));
    }
    return marks;
}

std::string VariantMarks::apply(std::string_view shown) const {
    std::string out;
    out.reserve(shown.size());
    std::size_t i = 0;
    while (i < shown.size()) {
        const char c = shown[i++];
        out += c;
        if (c != '/')
            continue;
        // E.g. "blessed/blest" gives "blessed/blest (mark)" when blest is listed; a "/" with no
        // letters after it gets no mark, as parse never stores an empty form.
        std::size_t end = i;
        while (end < shown.size() && IsFormLetter(shown[end]))
            ++end;
        const std::string_view form = shown.substr(i, end - i);
        out.append(form);
        i = end;
        if (const auto it = m_marks.find(form); it != m_marks.end())
            out.append(" (").append(it->second).append(")");
    }
    return out;
}
