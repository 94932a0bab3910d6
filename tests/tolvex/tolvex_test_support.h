// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Small helpers for calling the C interface from tests.
#pragma once

#include "cp1250_table.h"
#include "tolvex.h"

#include <algorithm>
#include <string>

namespace tolvex_test {

inline std::string Str(const char* s) {
    // A null pointer becomes "<null>" so that it never compares equal to an empty text.
    return s ? s : "<null>";
}

// "form/alternative", or the form alone.
inline std::string Joined(const char* form, const char* alternative) {
    std::string f = Str(form);
    std::string a = Str(alternative);
    // An empty alternative leaves the form alone, while "blessed" and "blest" give
    // "blessed/blest". A null alternative would show up as "/<null>".
    return a.empty() ? f : f + "/" + a;
}

inline std::string Past(const char* verb) {
    const char *f = nullptr, *a = nullptr;
    GetIrregularPast(verb, &f, &a);
    return Joined(f, a);
}

inline std::string Participle(const char* verb) {
    const char *f = nullptr, *a = nullptr;
    GetIrregularPastParticiple(verb, &f, &a);
    return Joined(f, a);
}

inline std::string Ing(const char* verb) {
    const char* f = nullptr;
    GetIrregularPresentParticiple(verb, &f);
    return Str(f);
}

inline std::string Present(const char* verb) {
    const char *first = nullptr, *second = nullptr;
    GetPresentForms(verb, &first, &second);
    // The two present forms are joined by '|', as in "deep-freeze|deep-freezes".
    return Str(first) + "|" + Str(second);
}

// "auxiliary|form|alternative" of one tense code.
inline std::string Tense(const char* verb, int code) {
    const char *aux = nullptr, *form = nullptr, *alt = nullptr;
    GetIrregularTense(verb, code, &aux, &form, &alt);
    // For example, "walk" with code 112 gives "was/were|walked|".
    return Str(aux) + "|" + Str(form) + "|" + Str(alt);
}

// UTF-8 (as written in the tests) to the library's Windows-1250.
inline std::string Cp1250(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // ASCII bytes are copied as they are.
        if (b < 0x80) {
            out += utf8[i++];
            continue;
        }
        // A lead byte of the form 110xxxxx has one continuation byte; any other non-ASCII lead is
        // read as a three-byte sequence. The input must be complete, well-formed UTF-8, because
        // continuation bytes are read without a bounds check.
        const int extra = (b & 0xE0) == 0xC0 ? 1 : 2;
        char32_t cp = b & (extra == 1 ? 0x1F : 0x0F);
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += extra + 1;
        const auto* end = cp1250::kHighHalf + 128;
        const auto* hit = std::find(cp1250::kHighHalf, end, static_cast<char16_t>(cp));
        // kHighHalf holds the code point of each byte from 0x80 to 0xFF, so the index found plus
        // 0x80 is the output byte. A code point not in the table becomes '?'.
        out += hit == end ? '?' : static_cast<char>(0x80 + (hit - cp1250::kHighHalf));
    }
    return out;
}

} // namespace tolvex_test
