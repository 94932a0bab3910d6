// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "Windows1250Utf8.h"

#include "Utf8.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace Windows1250 {

namespace {

// Byte of every code point below 0x180 (where nearly all the code page's
// letters live); the few above it are looked up in the table itself.
constexpr std::array<short, 0x180> MakeLowTable() {
    std::array<short, 0x180> t{};
    for (int c = 0; c < 0x180; ++c)
        t[c] = c < 0x80 ? static_cast<short>(c) : static_cast<short>(kNoByte);
    for (int b = 0; b < 128; ++b)
        if (cp1250::kHighHalf[b] < 0x180)
            t[cp1250::kHighHalf[b]] = static_cast<short>(0x80 + b);
    return t;
}

constexpr auto kLowTable = MakeLowTable();

std::uint64_t Load(const char* at, std::size_t bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, bytes);
    return word;
}

// Eight bytes at a time, the last piece overlapping the one before: every
// answer of the library passes through here, most of them a dozen letters.
bool IsAscii(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    const char* const p = text.data();
    const std::size_t n = text.size();
    std::uint64_t high = 0;
    if (n >= 8) {
        for (std::size_t at = 0; at + 8 < n; at += 8)
            high |= Load(p + at, 8);
        high |= Load(p + n - 8, 8);
    } else if (n >= 4) {
        high = Load(p, 4) | Load(p + n - 4, 4);
    } else {
        for (std::size_t at = 0; at < n; ++at)
            high |= static_cast<unsigned char>(p[at]);
    }
    return (high & kHighBits) == 0;
}

} // namespace

int byteOf(char32_t c) {
    if (c < 0x180)
        return kLowTable[c];
    for (int b = 0; b < 128; ++b)
        if (cp1250::kHighHalf[b] == c)
            return 0x80 + b;
    return kNoByte;
}

std::size_t encodeUtf8Into(std::string_view utf8, char* out, std::size_t maxChars) {
    std::size_t n = 0;
    std::size_t at = 0;
    while (at < utf8.size() && n < maxChars) {
        const auto b = static_cast<unsigned char>(utf8[at]);
        if (b < 0x80) { // plain English: the same byte in both
            out[n++] = static_cast<char>(b);
            ++at;
            continue;
        }
        const char32_t c = Utf8::next(utf8, at);
        const int encoded = c == Utf8::kInvalid ? kNoByte : byteOf(c);
        out[n++] = encoded == kNoByte ? '?' : static_cast<char>(encoded);
    }
    return n;
}

void appendAsUtf8(const char* text, std::string& out) {
    if (text)
        appendAsUtf8(std::string_view(text), out);
}

void appendAsUtf8(std::string_view bytes, std::string& out) {
    // Plain English, the usual answer, is the same in both: one copy.
    if (IsAscii(bytes)) {
        out.append(bytes);
        return;
    }
    for (const char c : bytes)
        Utf8::append(charOf(static_cast<unsigned char>(c)), out);
}

} // namespace Windows1250
