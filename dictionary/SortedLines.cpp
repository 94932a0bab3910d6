// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "SortedLines.h"

#include <string.h>

namespace dict {

std::size_t LineStart(std::string_view text, std::size_t lo, std::size_t mid) {
    if (mid <= lo)
        return lo;
    // memrchr, unlike string_view::rfind, looks at many bytes a step.
    const void* back = ::memrchr(text.data() + lo, '\n', mid - lo);
    return back ? static_cast<std::size_t>(static_cast<const char*>(back) - text.data()) + 1 : lo;
}

std::string_view NextLine(std::string_view text, std::size_t& pos) {
    const std::size_t end = text.find('\n', pos);
    const std::string_view line =
        text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    pos = end == std::string_view::npos ? text.size() : end + 1;
    return line;
}

std::string_view TabField(std::string_view line, int number) {
    for (int i = 0; i < number; ++i) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            return {};
        line = line.substr(tab + 1);
    }
    return line.substr(0, line.find('\t'));
}

std::size_t FirstLineNotBefore(std::string_view text, std::string_view key) {
    // lo is always a line start whose predecessors are all less than key; hi
    // is a line start (or the end) not less than key.
    std::size_t lo = 0;
    std::size_t hi = text.size();
    while (lo < hi) {
        const std::size_t start = LineStart(text, lo, lo + (hi - lo) / 2);
        std::size_t next = start;
        if (TabField(NextLine(text, next), 0) < key)
            lo = next;
        else
            hi = start;
    }
    return lo;
}

} // namespace dict
