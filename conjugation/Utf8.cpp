// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "Utf8.h"

namespace Utf8 {

namespace {

// Length of the sequence a lead byte starts and the bits it carries; the
// allowed range of the second byte rules out overlong forms, surrogates and
// code points above U+10FFFF.
struct Lead {
    int length; // 0: not a lead byte
    char32_t bits;
    // This is the allowed range of the second byte only; every later continuation byte must lie in
    // 0x80..0xBF.
    int low;
    int high;
};

// 0x80..0xC1 start nothing: they are continuation bytes, or leads of overlong two-byte forms. 0xE0
// needs a second byte of at least 0xA0, and 0xF0 one of at least 0x90, against overlong forms;
// 0xED stops at 0x9F (surrogates) and 0xF4 at 0x8F (above U+10FFFF).
Lead LeadOf(unsigned char b) {
    if (b < 0x80)
        return {1, b, 0, 0};
    if (b < 0xC2)
        return {0, 0, 0, 0};
    if (b < 0xE0)
        return {2, char32_t(b & 0x1F), 0x80, 0xBF};
    if (b < 0xF0)
        return {3, char32_t(b & 0x0F), b == 0xE0 ? 0xA0 : 0x80, b == 0xED ? 0x9F : 0xBF};
    if (b < 0xF5)
        return {4, char32_t(b & 0x07), b == 0xF0 ? 0x90 : 0x80, b == 0xF4 ? 0x8F : 0xBF};
    return {0, 0, 0, 0};
}

} // namespace

char32_t nextMultiByte(std::string_view text, std::size_t& at) {
    const auto b = static_cast<unsigned char>(text[at]);
    const Lead lead = LeadOf(b);
    if (lead.length == 1) {
        ++at;
        return b;
    }
    // A non-lead byte, or a sequence cut off by the text's end, advances one byte only, so each
    // following byte is read afresh.
    if (lead.length == 0 || text.size() - at < std::size_t(lead.length)) {
        ++at;
        return kInvalid;
    }
    char32_t c = lead.bits;
    for (int i = 1; i < lead.length; ++i) {
        const auto t = static_cast<unsigned char>(text[at + i]);
        const int low = i == 1 ? lead.low : 0x80;
        const int high = i == 1 ? lead.high : 0xBF;
        // A wrong continuation byte likewise moves on one byte only, so it is read next as a
        // character or an invalid byte of its own.
        if (t < low || t > high) {
            ++at;
            return kInvalid;
        }
        // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        c = (c << 6) | (t & 0x3F);
    }
    at += lead.length;
    return c;
}

bool isValid(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size())
        if (next(text, at) == kInvalid)
            return false;
    return true;
}

// Invalid bytes count as one character each, so the cut never splits a valid sequence; maxChars 0
// gives an empty view.
std::string_view firstChars(std::string_view text, std::size_t maxChars, bool* cut) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < maxChars && at < text.size(); ++n)
        next(text, at);
    if (cut)
        *cut = at < text.size();
    return text.substr(0, at);
}

// The byte count follows the code point's size; e.g. 0xE9 is below 0x800 and becomes C3 A9.
void append(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Once invalid, it stays so until reset(). The lead's range checks only the first continuation
// byte; after that the default range is restored.
bool Validator::feed(unsigned char byte) {
    if (!valid_)
        return false;
    if (pending_ > 0) {
        if (byte < low_ || byte > high_)
            return valid_ = false;
        --pending_;
        low_ = 0x80;
        high_ = 0xBF;
        return true;
    }
    const Lead lead = LeadOf(byte);
    if (lead.length == 0)
        return valid_ = false;
    pending_ = lead.length - 1;
    if (pending_ > 0) {
        low_ = static_cast<unsigned char>(lead.low);
        high_ = static_cast<unsigned char>(lead.high);
    }
    return true;
}

} // namespace Utf8
