// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// UTF-8 helpers for dictionary keys: validation, case folding and the
// diacritics-blind form used for Czech prefix matching. Only the Latin letters
// of Latin-1 and Latin Extended-A are folded; other letters pass unchanged,
// which is all the English and Czech data needs.

#include <cstdint>
#include <string>
#include <string_view>

namespace dict {

// The next code point of text at pos, advancing pos; U+FFFD for a malformed
// sequence (one byte consumed), so any bytes can be walked safely.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t cp);

// The text with every malformed sequence replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view text);

char32_t FoldCase(char32_t cp);
// The base letter of a Latin letter with a diacritic (č -> c, Ů -> U); other
// code points unchanged.
char32_t StripDiacritic(char32_t cp);

// dictd's comparison key: letters and digits folded to lower case, spaces
// kept, every other character dropped ("Self-Employed" -> "selfemployed").
std::string DictdKey(std::string_view text);
// Lower case without diacritics, for Czech prefix matching ("Žena" -> "zena").
std::string LooseKey(std::string_view text);
std::string Lowercase(std::string_view text);

// Whether the text holds a letter that English words lack but Czech has.
bool HasCzechLetter(std::string_view text);

// Spaces at both ends removed and inner runs of white space made one space.
std::string NormalizeSpaces(std::string_view text);

} // namespace dict
