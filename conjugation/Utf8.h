// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// UTF-8, the text of the program's plain code: reading characters one by one
// (an invalid byte reads as one character of its own), checking and cutting.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Utf8 {

// What next() gives for a byte that starts no valid character.
inline constexpr char32_t kInvalid = 0xFFFFFFFF;

// next() past its ASCII case.
char32_t nextMultiByte(std::string_view text, std::size_t& at);

// The character at text[at], moving at past it; an invalid or cut sequence
// gives kInvalid and moves one byte on. at must be below text.size().
// Inline for ASCII, which nearly every verb is.
inline char32_t next(std::string_view text, std::size_t& at) {
    const auto b = static_cast<unsigned char>(text[at]);
    if (b < 0x80) {
        ++at;
        return b;
    }
    return nextMultiByte(text, at);
}

bool isValid(std::string_view text);

// The first maxChars characters of text; cut (when given) tells whether
// anything was left out.
std::string_view firstChars(std::string_view text, std::size_t maxChars, bool* cut = nullptr);

void append(char32_t c, std::string& out);

// Checks UTF-8 fed one byte at a time (the command line's input arrives in
// pieces that may split a character).
class Validator {
public:
    // False once the bytes so far cannot be valid UTF-8.
    bool feed(unsigned char byte);
    // Valid so far and no character left half-read.
    bool complete() const { return valid_ && pending_ == 0; }
    bool valid() const { return valid_; }
    void reset() { *this = Validator(); }

private:
    bool valid_ = true;
    int pending_ = 0;          // continuation bytes still expected
    unsigned char low_ = 0x80; // range of the next continuation byte
    unsigned char high_ = 0xBF;
};

} // namespace Utf8
