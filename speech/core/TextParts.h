// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Small UTF-8 text helpers shared by the speech plan and the transcriptions.

#include <string>
#include <string_view>
#include <vector>

// The text without ASCII blanks at either end.
std::string_view Trim(std::string_view text);
// The text up to its first blank (after trimming).
std::string_view FirstWord(std::string_view text);
// ASCII letters in lower case; other bytes (UTF-8 included) unchanged.
std::string AsciiLower(std::string_view text);
// The parts between separators, each trimmed, empty parts dropped.
std::vector<std::string_view> SplitAlternatives(std::string_view text, char separator = '/');
