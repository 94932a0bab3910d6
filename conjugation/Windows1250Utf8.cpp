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

// Eight bytes at a time: half a conjugation's answers pass through here.
bool IsAscii(std::string_view bytes) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::uint64_t high = 0;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, 8);
        high |= word;
    }
    for (; at < bytes.size(); ++at)
        high |= static_cast<unsigned char>(bytes[at]);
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
