// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Text of lines sorted by a key at their start (the dictd index, the cache
// bodies), searched in place by bisection over byte positions: each probe
// backs up to the start of the line it falls in.

#include <cstddef>
#include <string_view>

namespace dict {

// The start of the line that holds byte mid, not before lo (a line start).
std::size_t LineStart(std::string_view text, std::size_t lo, std::size_t mid);

// The line starting at pos, without its newline; pos moves to the next one.
std::string_view NextLine(std::string_view text, std::size_t& pos);

// A field of a line of tab-separated fields (0 first; empty when it has
// fewer).
std::string_view TabField(std::string_view line, int number);

// In lines of tab-separated fields sorted bytewise by the first: the start
// of the first line whose first field is not less than key (the text's size
// when there is none).
std::size_t FirstLineNotBefore(std::string_view text, std::string_view key);

} // namespace dict
