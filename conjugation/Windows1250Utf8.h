// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Windows-1250, the 8-bit code page of the verb library's texts and of the
// notes file: the character of each byte and back, and the conversion of
// UTF-8 text at the library's border. Our own table, no Qt: the command-line
// conjugator uses it too.
#pragma once

#include "cp1250_table.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Windows1250 {

inline constexpr int kNoByte = -1;

// The character a byte stands for (every byte has one).
inline char32_t charOf(unsigned char byte) {
    return byte < 0x80 ? char32_t(byte) : char32_t(cp1250::kHighHalf[byte - 0x80]);
}

// The byte of a character, or kNoByte when the code page lacks it.
int byteOf(char32_t c);

// Encodes at most maxChars characters of UTF-8 text into out (no terminator
// added); returns the number of bytes written, one per character. A
// character the code page lacks, and a byte that starts no valid character,
// become '?'.
std::size_t encodeUtf8Into(std::string_view utf8, char* out, std::size_t maxChars);

// Appends a terminated Windows-1250 text as UTF-8; a null pointer appends
// nothing.
void appendAsUtf8(const char* text, std::string& out);
void appendAsUtf8(std::string_view text, std::string& out);

} // namespace Windows1250
