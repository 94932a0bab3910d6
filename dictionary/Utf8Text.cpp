// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "Utf8Text.h"

namespace dict {
namespace {

// Base letters of U+00C0..U+017F; 0 where the code point is no letter with a
// diacritic of its own.
constexpr char kLatinBase[] =
    "AAAAAAACEEEEIIII"  // C0
    "DNOOOOO\0OUUUUY\0s" // D0
    "aaaaaaaceeeeiiii"  // E0
    "dnooooo\0ouuuuy\0y" // F0
    "AaAaAaCcCcCcCcDd"  // 100
    "DdEeEeEeEeEeGgGg"  // 110
    "GgGgHhHhIiIiIiIi"  // 120
    "Ii\0\0JjKkkLlLlLlL" // 130
    "lLlNnNnNnnNnOoOo"  // 140
    "OoOoRrRrRrSsSsSs"  // 150
    "SsTtTtTtUuUuUuUu"  // 160
    "UuUuWwYyYZzZzZzs"; // 170

// ASCII letters and digits count. Latin-1 below U+00C0, × and ÷ do not, nor does the
// U+2000..U+2BFF block, U+FFFD or U+FEFF. Every other code point counts, so a malformed byte
// (U+FFFD) is dropped from a key.
bool IsLetterOrDigit(char32_t cp) {
    if (cp < 0x80)
        return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    if (cp < 0xC0 || cp == 0xD7 || cp == 0xF7)
        return false; // Latin-1 signs and punctuation
    if (cp >= 0x2000 && cp <= 0x2BFF)
        return false; // general punctuation, symbols, arrows
    return cp != 0xFFFD && cp != 0xFEFF;
}

} // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text: "\xE2\x82" alone gives U+FFFD and advances by
    // one.
    if (pos + length > text.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char c = byte(pos + i);
        // Only one byte is consumed, so a lead byte found here starts the next read.
        if ((c & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Two-byte overlongs never get here, since C0 and C1 were refused. This catches the three- and
    // four-byte ones, values past U+10FFFF (F4 90 and up) and surrogates (ED A0..ED BF).
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += length;
    return cp;
}

// Writes one to four bytes by range with no checking; for example, U+010D gives C4 8D.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Each malformed byte becomes three bytes (EF BF BD), so the result can be longer than the
// reserve.
std::string SanitizeUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();)
        AppendUtf8(out, NextCodePoint(text, pos));
    return out;
}

// Latin-1 capitals U+00C0..U+00DE (not ×) go up by 32. ß at U+00DF is unchanged.
char32_t FoldCase(char32_t cp) {
    if (cp < 0x80)
        return (cp >= 'A' && cp <= 'Z') ? cp + 32 : cp;
    if ((cp >= 0xC0 && cp <= 0xDE && cp != 0xD7))
        return cp + 32;
    if (cp >= 0x100 && cp <= 0x17F) {
        // Latin Extended-A pairs capital/small as even/odd, except between
        // U+0139 and U+0148 and from U+0179, where the capital is odd.
        const bool oddCapital = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
        // These have no case pair in this scheme and stay as they are.
        if (cp == 0x130 || cp == 0x131 || cp == 0x138 || cp == 0x149 || cp == 0x17F)
            return cp;
        // In the odd ranges, U+0139 goes to U+013A and U+017D to U+017E. An even code point there
        // is already small.
        if (oddCapital)
            return (cp % 2 == 1) ? cp + 1 : cp;
        // Ÿ is the one Extended-A capital whose small letter lies in Latin-1.
        if (cp == 0x178)
            return 0xFF;
        // For example, U+010C goes to U+010D.
        return (cp % 2 == 0) ? cp + 1 : cp;
    }
    if (cp >= 0x391 && cp <= 0x3A9 && cp != 0x3A2)
        return cp + 32; // Greek capitals, for the odd Greek headword
    if (cp >= 0x410 && cp <= 0x42F)
        return cp + 32; // Cyrillic capitals
    return cp;
}

// The table has one entry for each of the 192 code points U+00C0..U+017F, so the index stays in
// range. A zero entry leaves the code point unchanged.
char32_t StripDiacritic(char32_t cp) {
    if (cp >= 0xC0 && cp <= 0x17F) {
        const char base = kLatinBase[cp - 0xC0];
        if (base != '\0')
            return static_cast<unsigned char>(base);
    }
    return cp;
}

std::string DictdKey(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t cp = NextCodePoint(text, pos);
        // A tab becomes a space, but runs are not merged: "a  b" keeps both spaces.
        if (cp == ' ' || cp == '\t')
            out += ' ';
        else if (IsLetterOrDigit(cp))
            AppendUtf8(out, FoldCase(cp));
    }
    return out;
}

// Unlike DictdKey, every code point is kept, punctuation included, after folding and then
// stripping.
std::string LooseKey(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();)
        AppendUtf8(out, StripDiacritic(FoldCase(NextCodePoint(text, pos))));
    return out;
}

// Folded like LooseKey but with diacritics kept.
std::string Lowercase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();)
        AppendUtf8(out, FoldCase(NextCodePoint(text, pos)));
    return out;
}

bool HasCzechLetter(std::string_view text) {
    static constexpr std::u32string_view kCzech = U"áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ";
    for (std::size_t pos = 0; pos < text.size();)
        if (kCzech.find(NextCodePoint(text, pos)) != std::u32string_view::npos)
            return true;
    return false;
}

// Works bytewise on ASCII white space only. The flag is set only once out holds a character, so
// leading white space is dropped. Trailing white space is dropped because no character follows it:
// "  a \t b  " gives "a b".
std::string NormalizeSpaces(std::string_view text) {
    std::string out;
    bool space = false;
    for (char c : text) {
        const bool isSpace = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
        if (isSpace) {
            space = !out.empty();
            continue;
        }
        if (space)
            out += ' ';
        space = false;
        out += c;
    }
    return out;
}

} // namespace dict
