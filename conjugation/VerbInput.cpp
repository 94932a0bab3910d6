// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "VerbInput.h"

#include "TolvexWrappers.h"
#include "Utf8.h"
#include "Windows1250Utf8.h"

#include <cstdio>

namespace VerbInput {

namespace {

// Messages show at most this many characters of the text; a longer text ends in an ellipsis inside
// the closing mark.
constexpr std::size_t kQuotedChars = 30;

constexpr const char* kNothing = "Není zadáno žádné sloveso.";
constexpr const char* kNotAVerb = " není anglické sloveso: ";
constexpr const char* kDigit = "obsahuje číslici.";
constexpr const char* kCharacter = "obsahuje znak ";
constexpr const char* kHyphen = "spojovník může stát jen mezi písmeny.";

// Letters of English words, also with the accents of borrowed verbs (sauté):
// the Latin letters that the library's Windows-1250 can carry.
bool IsLetter(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return true;
    // This range covers Latin-1 Supplement and Latin Extended-A, minus the multiplication and
    // division signs; of those, only characters the code page has a byte for count as letters.
    const bool latin = c >= 0xC0 && c <= 0x17F && c != 0xD7 && c != 0xF7;
    return latin && Windows1250::byteOf(c) != Windows1250::kNoByte;
}

// A character as the message shows it: itself when printable, else its code.
std::string Shown(char32_t c) {
    // A byte that starts no valid character gets a fixed phrase, so it is never copied into the
    // message.
    if (c == Utf8::kInvalid)
        return "(neplatný bajt)";
    // Control characters (C0 and C1) would be invisible or break the line, so their code is shown
    // instead: a tab becomes "U+0009".
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        return code;
    }
    std::string s = "„";
    Utf8::append(c, s);
    return s + "“";
}

} // namespace

std::string_view firstChars(std::string_view typed, bool* cut) {
    return Utf8::firstChars(typed, Tolvex::kMaxVerbChars, cut);
}

std::string quoted(std::string_view text) {
    bool cut = false;
    // The cut counts characters, not bytes, so a multi-byte letter is never split.
    const std::string_view shown = Utf8::firstChars(text, kQuotedChars, &cut);
    return "„" + std::string(shown) + (cut ? "…“" : "“");
}

std::string refusal(std::string_view verb) {
    bool anyLetter = false;
    char32_t previous = ' ';
    std::size_t at = 0;
    while (at < verb.size()) {
        const char32_t c = Utf8::next(verb, at);
        if (IsLetter(c)) {
            anyLetter = true;
        } else if (c >= '0' && c <= '9') {
            return quoted(verb) + kNotAVerb + kDigit;
        } else if (c == '-') {
            // The hyphen check peeks at the next character and then restores the position. Because
            // previous starts as a blank, "-go" is refused, "go-" is refused for lack of a letter
            // after it, and "a--b" is refused at its first hyphen.
            const std::size_t after = at;
            const bool letterAfter = at < verb.size() && IsLetter(Utf8::next(verb, at));
            at = after;
            if (!IsLetter(previous) || !letterAfter)
                return quoted(verb) + kNotAVerb + kHyphen;
        } else if (c != ' ') {
            return quoted(verb) + kNotAVerb + kCharacter + Shown(c) + ".";
        }
        previous = c;
    }
    // Empty or all-blank text has no letter and gets the "nothing entered" sentence.
    return anyLetter ? std::string() : std::string(kNothing);
}

} // namespace VerbInput
