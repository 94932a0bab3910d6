// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "spelling.h"

#include "lookup.h"

#include <cstring>

namespace tolvex {

namespace {

bool IsLetter(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsVowelLetter(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// A vowel letter that sounds as a vowel: the u of "qu" does not (quit, quiz).
bool IsVowelAt(std::string_view w, std::size_t i) {
    return IsVowelLetter(w[i]) && !(w[i] == 'u' && i > 0 && w[i - 1] == 'q');
}

bool IsConsonantAt(std::string_view w, std::size_t i) {
    return IsLetter(w[i]) && !IsVowelAt(w, i);
}

bool EndsWith(std::string_view w, std::string_view tail) {
    return w.size() >= tail.size() && w.substr(w.size() - tail.size()) == tail;
}

// Number of vowel groups, a fair count of syllables for the doubling rule; a y
// after a consonant counts as a vowel (rhythm, dry).
int Syllables(std::string_view w) {
    int groups = 0;
    bool inGroup = false;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const bool vowel = IsVowelAt(w, i) || (w[i] == 'y' && i > 0 && IsConsonantAt(w, i - 1));
        if (vowel && !inGroup)
            ++groups;
        inGroup = vowel;
    }
    return groups;
}

// Ends in one consonant after one vowel (stop, quit, prefer), the shape in
// which English may double the consonant; w, x and y never double. A y
// between consonants is that vowel too (gyp -> gypped).
bool EndsConsonantVowelConsonant(std::string_view w) {
    const std::size_t n = w.size();
    if (n < 2 || !IsConsonantAt(w, n - 1) || std::strchr("wxyh", w[n - 1]))
        return false;
    if (w[n - 2] == 'y')
        return n >= 3 && IsConsonantAt(w, n - 3) && w[n - 3] != 'y';
    if (!IsVowelAt(w, n - 2))
        return false;
    return n == 2 || !IsVowelAt(w, n - 3);
}

bool EndsConsonantY(std::string_view w) {
    return w.size() >= 2 && w.back() == 'y' && IsConsonantAt(w, w.size() - 2);
}

// panic -> panicked, picnic -> picnicking.
bool TakesK(std::string_view w) {
    return w.size() >= 2 && w.back() == 'c' && IsVowelAt(w, w.size() - 2);
}

bool StressedLast(std::string_view w) {
    return Contains(kDoubleFinal, w) || Contains(kStressFinal, w);
}

// A prefix keeps the stress on the root: unplug, overlap, outwit double like
// plug, lap, wit, and unbefit like befit. The root must be a verb: render is
// no re + nder.
bool StressedRootAfterPrefix(std::string_view w, bool oneSyllableRoots) {
    for (std::size_t i = 0; i < kPrefixes.count; ++i) {
        const std::string_view prefix = kPrefixes.word(i);
        if (w.size() < prefix.size() + 2 || w.substr(0, prefix.size()) != prefix)
            continue;
        const std::string_view root = w.substr(prefix.size());
        if (StressedLast(root))
            return true;
        if (oneSyllableRoots && IsConsonantAt(root, 0) && Syllables(root) == 1 &&
            EndsConsonantVowelConsonant(root) && (Contains(kKnownVerbs, root) || FindIrregular(root)))
            return true;
    }
    return false;
}

// The final consonant doubles after a stressed vowel: always in a word of one
// syllable, in a longer one when its last syllable is stressed. The stress of
// the verbs English has comes from pronunciation data (kStressFinal, which
// already counts a prefix before a stressed verb: outfit, readmit); a word the
// data does not know doubles only after a prefix before a stressed root.
bool DoublesFinal(std::string_view w) {
    if (!EndsConsonantVowelConsonant(w))
        return false;
    if (StressedLast(w))
        return true;
    if (Contains(kNoDouble, w))
        return false;
    const bool known = Contains(kKnownVerbs, w);
    if (!known && StressedRootAfterPrefix(w, false))
        return true;
    if (w.back() == 'c' || (w.back() == 'l' && Syllables(w) > 1))
        return false;
    return Syllables(w) == 1 || (!known && StressedRootAfterPrefix(w, true));
}

// travel -> travelled (British), traveled (American).
bool DoublesLInBritish(std::string_view w) {
    const std::size_t n = w.size();
    if (n < 3 || w.back() != 'l' || !IsVowelAt(w, n - 2))
        return false;
    if (Contains(kDoubleLAfterVowel, w) || Contains(kDoubleLInBritish, w))
        return true;
    if (Syllables(w) < 2 || Contains(kSingleL, w) || StressedLast(w) || Contains(kKnownVerbs, w))
        return false;
    return !IsVowelAt(w, n - 3);
}

bool KeepsEBeforeIng(std::string_view w) {
    return w.size() == 1 || EndsWith(w, "ee") || EndsWith(w, "oe") || EndsWith(w, "ye") ||
           Contains(kKeepEIng, w);
}

std::string Join(std::string_view a, std::string_view b) {
    std::string s;
    s.reserve(a.size() + b.size());
    s.append(a);
    s.append(b);
    return s;
}

} // namespace

std::string ThirdPerson(std::string_view w) {
    if (w.empty())
        return {};
    if (EndsConsonantY(w))
        return Join(w.substr(0, w.size() - 1), "ies");
    if (w.back() == 'z' && Syllables(w) == 1 && EndsConsonantVowelConsonant(w))
        return Join(w, "zes"); // quiz -> quizzes
    if (w.back() == 's' || w.back() == 'x' || w.back() == 'z' || EndsWith(w, "ch") ||
        EndsWith(w, "sh") || (w.back() == 'o' && Contains(kEsAfterO, w)))
        return Join(w, "es");
    return Join(w, "s");
}

RegularForms Inflect(std::string_view w) {
    RegularForms f;
    if (w.empty())
        return f;
    f.third = ThirdPerson(w);
    const std::string last(1, w.back());
    if (w.back() == 'e') {
        f.past = Join(w, "d");
        if (EndsWith(w, "ie"))
            f.ing = Join(w.substr(0, w.size() - 2), "ying");
        else if (KeepsEBeforeIng(w))
            f.ing = Join(w, "ing");
        else
            f.ing = Join(w.substr(0, w.size() - 1), "ing");
    } else if (EndsConsonantY(w)) {
        f.past = Join(w.substr(0, w.size() - 1), "ied");
        f.ing = Join(w, "ing");
    } else if (TakesK(w)) {
        f.past = Join(w, "ked");
        f.ing = Join(w, "king");
    } else if (Contains(kDoubleInBritish, w)) {
        f.past = Join(w, last + "ed");
        f.pastAlternative = Join(w, "ed");
        f.ing = Join(w, last + "ing");
        f.ingAlternative = Join(w, "ing");
    } else if (DoublesFinal(w)) {
        f.past = Join(w, last + "ed");
        f.ing = Join(w, last + "ing");
    } else if (DoublesLInBritish(w)) {
        f.past = Join(w, "led");
        f.pastAlternative = Join(w, "ed");
        f.ing = Join(w, "ling");
        f.ingAlternative = Join(w, "ing");
    } else {
        f.past = Join(w, "ed");
        f.ing = Join(w, "ing");
    }
    return f;
}

} // namespace tolvex
