// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The irregular verbs' transcriptions: every verb of the library has one, in
// IPA characters only, one per alternative; the homographs that a speech
// engine's guess gets wrong are right; the tooltip text.
#include "IrregularIpa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every character a transcription may hold (besides "/" between
// alternatives): the symbols of the notation described in the data file.
const std::u32string kIpaCharacters =
    U"abdefhijklmnoprstuvwz"     // letters with their IPA value
    U"\u0261"                    // ɡ (the IPA letter, not the Latin g)
    U"æɑɒɔəɜɪʊʌ"                 // vowels
    U"θðʃʒŋ"                     // consonants
    U"ːˈˌ";                      // length, primary and secondary stress

// Decodes UTF-8 by its lead byte: below 0x80 one byte, below 0xE0 two, below 0xF0 three, else
// four; the lead keeps its low 7, 5, 4 or 3 bits and each continuation adds six. For bytes C9 91:
// n = 2, cp = 0xC9 & 0x1F = 0x09, then (0x09 << 6) | 0x11 = 0x251.
std::u32string decode(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
        for (int k = 1; k < n && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out += cp;
        i += n;
    }
    return out;
}

// Keeps the empty parts between adjacent separators; getline drops a final empty field, so the
// last check adds it back: "a/" gives {"a", ""}, "/" gives {"", ""}, and "" gives no parts at all.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    if (!text.empty() && text.back() == separator)
        parts.emplace_back();
    return parts;
}

// The library's irregular verbs table, as the command-line conjugator prints
// it: infinitive -> {past, past participle}.
std::map<std::string, std::vector<std::string>> libraryVerbs() {
    // Reads all of the conjugator's output; if popen fails the map stays empty and the caller's
    // size check fails.
    std::map<std::string, std::vector<std::string>> verbs;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(
        popen("\"" BREVANTA_CONJUGATE "\" --irregular --tsv", "r"), pclose);
    if (!pipe)
        return verbs;
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        out.append(buffer, n);
    // std::exchange reads the flag and clears it in one step, so only the first line, the header,
    // is skipped this way; blank lines and lines with fewer than three columns are skipped too.
    bool header = true;
    for (const std::string& line : split(out, '\n')) {
        if (std::exchange(header, false) || line.empty())
            continue;
        const auto cols = split(line, '\t');
        if (cols.size() < 3)
            continue;
        // A verb listed twice (lie - lay - lain, lie - lied - lied) is one
        // transcription with both forms as alternatives.
        const auto known = verbs.find(cols[0]);
        // Values hold infinitive, past and participle, lining up with VerbTranscription::forms;
        // "lie, lay, lain" then "lie, lied, lied" become {"lie", "lay/lied", "lain/lied"}.
        if (known == verbs.end())
            verbs[cols[0]] = {cols[0], cols[1], cols[2]};
        else
            known->second = {cols[0], known->second[1] + "/" + cols[1], known->second[2] + "/" + cols[2]};
    }
    return verbs;
}

// Turns a view into a std::string so EXPECT_EQ compares and prints text.
std::string str(std::string_view s) {
    return std::string(s);
}

// Every infinitive of the library must have an entry with the same three spellings; the final size
// check fails when the data holds more entries than the library has verbs.
TEST(IrregularIpa, EveryVerbOfTheLibraryHasATranscriptionOfItsForms) {
    const auto verbs = libraryVerbs();
    ASSERT_GT(verbs.size(), 150u) << "the conjugator printed no table";
    for (const auto& [infinitive, forms] : verbs) {
        const VerbTranscription* t = FindTranscription(infinitive);
        ASSERT_NE(t, nullptr) << infinitive << " has no transcription";
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(str(t->forms[i]), forms[i]) << infinitive << ": the data file's forms differ";
    }
    EXPECT_EQ(IrregularTranscriptions().size(), verbs.size()) << "a transcribed verb is not irregular";
}

// Each British and American transcription needs one non-empty part per alternative of the
// spelling, only characters of kIpaCharacters, and at most one primary stress per part.
TEST(IrregularIpa, OnlyIpaCharactersOnePartPerAlternative) {
    for (const VerbTranscription& verb : IrregularTranscriptions()) {
        for (int i = 0; i < 3; ++i) {
            const std::size_t alternatives = split(str(verb.forms[i]), '/').size();
            for (const std::string_view ipa : {verb.british[i], verb.american[i]}) {
                // An empty American reading with a British one present is allowed; an empty
                // British one is still checked, and its zero parts must match the spelling's
                // alternatives.
                if (ipa.empty() && !verb.british[i].empty())
                    continue; // American as British
                const auto parts = split(str(ipa), '/');
                EXPECT_EQ(parts.size(), alternatives) << verb.forms[i] << " /" << ipa << "/";
                for (const std::string& part : parts) {
                    EXPECT_FALSE(part.empty()) << verb.forms[i];
                    const std::u32string chars = decode(part);
                    for (char32_t c : chars)
                        EXPECT_NE(kIpaCharacters.find(c), std::u32string::npos)
                            << verb.forms[0] << ": U+" << std::hex << unsigned(c) << " in /"
                            << part << "/";
                    EXPECT_LE(std::count(chars.begin(), chars.end(), U'ˈ'), 1)
                        << "two primary stresses in /" << part << "/";
                }
            }
        }
    }
}

// The British readings of homographs and of forms whose vowel changes, with alternatives in the
// spelling's order, as sow's "səʊn/səʊd".
TEST(IrregularIpa, HomographsAndOtherWrongGuesses) {
    struct Case {
        const char* infinitive;
        std::array<const char*, 3> british;
    };
    const Case cases[] = {
        {"read", {"riːd", "red", "red"}},
        {"lead", {"liːd", "led", "led"}},
        {"wind", {"waɪnd", "waʊnd", "waʊnd"}},
        {"tear", {"teə", "tɔː", "tɔːn"}},
        {"sow", {"səʊ", "səʊd", "səʊn/səʊd"}},
        {"lipread", {"ˈlɪpriːd", "ˈlɪpred", "ˈlɪpred"}},
        {"proofread", {"ˈpruːfriːd", "ˈpruːfred", "ˈpruːfred"}},
        {"bereave", {"bɪˈriːv", "bɪˈriːvd/bɪˈreft", "bɪˈriːvd/bɪˈreft"}},
        {"cast", {"kɑːst", "kɑːst", "kɑːst"}},
        {"dive", {"daɪv", "daɪvd/dəʊv", "daɪvd"}},
    };
    for (const Case& c : cases) {
        const VerbTranscription* t = FindTranscription(c.infinitive);
        ASSERT_NE(t, nullptr) << c.infinitive;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(str(t->british[i]), c.british[i]) << c.infinitive;
    }
    // Not irregular, whatever its two sounds.
    EXPECT_EQ(FindTranscription("live"), nullptr);
}

// Strictly ascending infinitives also rule out duplicates; the lookup trims and ignores case, and
// empty or unknown words give nullptr.
TEST(IrregularIpa, TableIsSortedForTheLookup) {
    const auto all = IrregularTranscriptions();
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_LT(all[i - 1].forms[0], all[i].forms[0]);
    EXPECT_NE(FindTranscription(" READ "), nullptr);
    EXPECT_EQ(FindTranscription(""), nullptr);
    EXPECT_EQ(FindTranscription("zzz"), nullptr);
}

// One line when there is no separate American reading, else a British and an American line;
// alternatives are joined by ", ", each with its own transcription; no entry gives an empty
// string.
TEST(IrregularIpa, Tooltip) {
    EXPECT_EQ(TranscriptionTooltip("read"), "read /riːd/ – read /red/ – read /red/");
    EXPECT_EQ(TranscriptionTooltip("go"),
              "britská: go /ɡəʊ/ – went /went/ – gone /ɡɒn/\n"
              "americká: go /ɡoʊ/ – went /went/ – gone /ɡɔːn/");
    EXPECT_EQ(TranscriptionTooltip("dream"),
              "dream /driːm/ – dreamt /dremt/, dreamed /driːmd/ – dreamt /dremt/, dreamed /driːmd/");
    EXPECT_EQ(TranscriptionTooltip("walk"), "");
}

} // namespace
