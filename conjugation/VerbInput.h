// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// What the conjugation takes as a verb, on the page and on the command line:
// the first 255 characters of the text (the verb library's length), and
// only text that can be an English verb (letters, a blank between the words
// of a phrasal verb, a hyphen inside a compound).
#pragma once

#include <string>
#include <string_view>

namespace VerbInput {

// The first 255 characters of the typed text; cut tells whether it was longer.
std::string_view firstChars(std::string_view typed, bool* cut = nullptr);

// Why the text cannot be an English verb, as one Czech sentence that quotes
// it; empty when it can be one. Empty or blank text is refused too.
std::string refusal(std::string_view verb);

// The text in Czech quotation marks, shortened to its first 30 characters.
std::string quoted(std::string_view text);

} // namespace VerbInput
