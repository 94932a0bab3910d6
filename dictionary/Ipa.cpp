// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "Ipa.h"

#include "Utf8Text.h"

#include <algorithm>
#include <vector>

// Built by CMake from data/english_ipa.tsv (EnglishIpaText.cpp.in).
extern const char kEnglishIpaText[];

namespace dict {
namespace {

// The IPA primary stress mark. kSecondary is the secondary stress mark. StressBeforeSyllable moves
// both kinds the same way.
constexpr char32_t kPrimary = U'\u02C8';
constexpr char32_t kSecondary = U'\u02CC';
constexpr char32_t kLength = U'\u02D0';
constexpr char32_t kHalfLength = U'\u02D1';
constexpr char32_t kSyllabic = U'\u0329'; // combining: l̩, r̩ carry a syllable

// A sound counts as a syllable nucleus when it is one of these vowel letters, or when the syllabic
// mark follows it.
constexpr std::u32string_view kVowels = U"aeiouyæɐɑɒɔəɘɚɛɜɝɞɤɨɪɯɵøœɶʉʊʌʏ";

// The code points of UTF-8 text; empty for text that is not UTF-8.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t at = pos;
        const char32_t cp = NextCodePoint(text, pos);
        // NextCodePoint's U+FFFD means malformed input, unless the text really held the encoded
        // replacement character. On malformed input the whole text is rejected, and the caller
        // returns its input unchanged.
        if (cp == 0xFFFD && text.substr(at, 3) != "\xEF\xBF\xBD")
            return {};
        out += cp;
    }
    return out;
}

std::string Encode(const std::u32string& text) {
    std::string out;
    for (char32_t cp : text)
        AppendUtf8(out, cp);
    return out;
}

bool IsMark(char32_t c) {
    return c == kPrimary || c == kSecondary;
}

// These characters end a word or a transcription piece, so the backward scan for consonants stops
// at them.
bool IsBoundary(char32_t c) {
    return c == U' ' || c == U'-' || c == U'.' || c == U',' || c == U'/' || c == U'(' || c == U')';
}

// What belongs to the sound before it: length, diacritics, modifier letters.
bool IsAttached(char32_t c) {
    // Combining diacritics (U+0300–U+036F), spacing modifier letters (U+02B0–U+02FF) and the
    // length marks stay with the sound before them. The stress marks also lie in the modifier
    // range, but callers test IsMark first.
    return c == kLength || c == kHalfLength || (c >= 0x0300 && c <= 0x036F) || (c >= 0x02B0 && c <= 0x02FF);
}

bool IsNucleus(const std::u32string& s, std::size_t i) {
    if (kVowels.find(s[i]) != std::u32string_view::npos)
        return true;
    return i + 1 < s.size() && s[i + 1] == kSyllabic;
}

// A consonant sound: its first code point and what is attached to it, an
// affricate (tʃ, dʒ, ts, dz) as one.
struct Segment {
    std::size_t start;
    char32_t first;
    char32_t second; // 0 unless an affricate
};

// Whether the consonants can start an English syllable. One consonant always can, and any cluster
// holding an affricate cannot. Two consonants can when they are an obstruent and a glide, t or d
// with r, w or j, or s with one of ptkmnlwfj. Three can only as s, then p, t or k, then a glide.
bool CanBeginSyllable(const std::vector<Segment>& onset) {
    const auto in = [](char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; };
    if (onset.size() == 1)
        return true;
    if (std::any_of(onset.begin(), onset.end(), [](const Segment& s) { return s.second != 0; }))
        return false;
    const std::u32string_view glides = U"lrɹwj";
    if (onset.size() == 2) {
        const char32_t a = onset[0].first;
        const char32_t b = onset[1].first;
        if (in(a, U"pbkgfvθʃ") && in(b, glides))
            return true;
        if (in(a, U"td") && in(b, U"rɹwj"))
            return true;
        return a == U's' && in(b, U"ptkmnlwfj");
    }
    return onset.size() == 3 && onset[0].first == U's' && in(onset[1].first, U"ptk") &&
           in(onset[2].first, glides);
}

} // namespace

std::string StressBeforeSyllable(std::string_view ipa) {
    std::u32string s = Decode(ipa);
    if (s.empty())
        return std::string(ipa);
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!IsMark(s[i]))
            continue;
        // The consonants between the mark and the sound before them.
        std::size_t j = i;
        // The scan walks back from the mark over consonants. It stops at a nucleus, a boundary or
        // another mark, and also at a length mark or diacritic that follows a vowel, because that
        // belongs to the vowel.
        while (j > 0 && !IsMark(s[j - 1]) && !IsBoundary(s[j - 1]) && !IsNucleus(s, j - 1) &&
               !(IsAttached(s[j - 1]) && j >= 2 && IsNucleus(s, j - 2)))
            --j;
        std::size_t target = j;
        // When the scan reached a word start, all the consonants already open the stressed
        // syllable, and the mark moves before them: "stˈɹiːt" becomes "ˈstɹiːt".
        const bool wordStart = j == 0 || IsMark(s[j - 1]) || IsBoundary(s[j - 1]);
        if (!wordStart && j < i) {
            std::vector<Segment> segments;
            for (std::size_t k = j; k < i; ++k) {
                if (IsAttached(s[k]) && !segments.empty())
                    continue;
                const bool affricate = !segments.empty() && segments.back().second == 0 &&
                                       ((segments.back().first == U't' && (s[k] == U'ʃ' || s[k] == U's')) ||
                                        (segments.back().first == U'd' && (s[k] == U'ʒ' || s[k] == U'z')));
                // t+ʃ, t+s, d+ʒ and d+z merge into one affricate only when they are adjacent, so a
                // diacritic between them keeps them apart.
                if (affricate && segments.back().start + 1 == k)
                    segments.back().second = s[k];
                else
                    segments.push_back({k, s[k], 0});
            }
            // The last consonant before the mark always moves behind it, and more are added while
            // the longer tail can still begin a syllable. Example: "kənstˈɹʌkt" scans back to n,
            // s, t. {s, t} is allowed but {n, s, t} is not, so take is 2 and the result is
            // "kənˈstɹʌkt".
            std::size_t take = 1;
            while (take < segments.size() &&
                   CanBeginSyllable({segments.end() - static_cast<std::ptrdiff_t>(take + 1), segments.end()}))
                ++take;
            target = segments.empty() ? i : segments[segments.size() - take].start;
        }
        // target is below i, so erasing at i leaves target in place. After the move, s[i] holds a
        // consonant, so the loop does not meet the same mark again.
        if (target < i) {
            const char32_t mark = s[i];
            s.erase(i, 1);
            s.insert(target, 1, mark);
        }
    }
    return Encode(s);
}

// The sorted table of "word TAB ipa" lines is built once. Its views point into the static text,
// and only lines holding a tab are kept, so every find('\t') on them succeeds.
std::string EnglishIpa(std::string_view word) {
    static const std::vector<std::string_view> lines = [] {
        std::vector<std::string_view> list;
        std::string_view text(kEnglishIpaText);
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            const std::string_view line = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
            if (!line.empty() && line.front() != '#' && line.find('\t') != std::string_view::npos)
                list.push_back(line);
        }
        std::sort(list.begin(), list.end(), [](std::string_view a, std::string_view b) {
            return a.substr(0, a.find('\t')) < b.substr(0, b.find('\t'));
        });
        return list;
    }();
    const std::string key = Lowercase(NormalizeSpaces(word));
    // Binary search on the part before the tab. Only an exact match with the lowercased key
    // counts, and anything else gives an empty string.
    const auto it = std::lower_bound(lines.begin(), lines.end(), key, [](std::string_view line, const std::string& k) {
        return line.substr(0, line.find('\t')) < k;
    });
    if (it == lines.end() || it->substr(0, it->find('\t')) != key)
        return {};
    return StressBeforeSyllable(it->substr(it->find('\t') + 1));
}

} // namespace dict
