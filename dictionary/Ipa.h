// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// IPA transcriptions as the dictionary shows them. The data and espeak-ng
// put a stress mark before the stressed vowel (/ʒˈena/); a dictionary puts
// it before the syllable (/ˈʒena/).

#include <string>
#include <string_view>

namespace dict {

// Moves every stress mark (ˈ, ˌ) back before its syllable: to the start of
// the word when only consonants stand before it, else before the consonants
// that can begin an English syllable together (the longest such run: s, t,
// r in /ɪnˈstɔːl/, one consonant in /ˈameˌritʃan/). Anything else is kept.
std::string StressBeforeSyllable(std::string_view ipa);

// The British transcription of a one-word English headword, from the
// built-in list (data/english_ipa.tsv, made by espeak-ng with
// dictionary/gen/english_ipa.py), its stress marks moved before the
// syllable; empty when the word is not listed. Case is ignored.
std::string EnglishIpa(std::string_view word);

} // namespace dict
