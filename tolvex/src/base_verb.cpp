// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "base_verb.h"

#include "conjugator.h"
#include "lookup.h"
#include "typed_verb.h"
#include "verb_data.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tolvex {

namespace {

bool EndsWith(std::string_view w, std::string_view tail) {
    return w.size() >= tail.size() && w.substr(w.size() - tail.size()) == tail;
}

bool IsVerbWord(std::string_view w) {
    if (w.empty() || w.front() == '-' || w.back() == '-')
        return false;
    for (const char c : w)
        if (!((c >= 'a' && c <= 'z') || c == '-'))
            return false;
    return true;
}

// Whether one of the "/"-separated forms of a text is the word.
bool HasForm(std::string_view text, std::string_view word) {
    while (!text.empty()) {
        const std::size_t slash = text.find('/');
        if (text.substr(0, slash) == word)
            return true;
        if (slash == std::string_view::npos)
            break;
        text.remove_prefix(slash + 1);
    }
    return false;
}

bool HasForm(const FormText& t, std::string_view word) {
    return HasForm(t.form, word) || HasForm(t.alternative, word);
}

// Which forms of the verb (lower case, no particles) the word is.
int KindsOf(std::string_view verb, std::string_view word) {
    const Verb& v = Analyse(verb);
    int kind = 0;
    if (HasForm(v.past, word))
        kind |= kFormPast;
    if (HasForm(v.participle, word))
        kind |= kFormParticiple;
    if (HasForm(v.ing, word))
        kind |= kFormIng;
    if (HasForm(v.present.alternative, word) ||
        (v.present.form != verb && HasForm(v.present.form, word)))
        kind |= kFormPresent;
    return kind;
}

struct IrregularForm {
    std::string_view form;
    const char* verb;
};

// The letters a typed word is made of (IsVerbWord): a-z and the hyphen.
constexpr int kWordLetters = 27;

int LetterIndex(char c) {
    return c == '-' ? 26 : c - 'a';
}

bool IsWordLetter(char c) {
    return (c >= 'a' && c <= 'z') || c == '-';
}

int EndingOf(std::string_view w) {
    const std::size_t n = w.size();
    return LetterIndex(w[n - 2]) * kWordLetters + LetterIndex(w[n - 1]);
}

// Every one-word form of the irregular list and of the special verbs (could,
// is) that a typed word can end in, by its last two letters; made on the
// first look-up, then kept. A word is checked against the few forms that end
// like it, not searched for each of its ends.
struct IrregularFormIndex {
    // By ending; within one ending longer forms first (the longest end of
    // the word is tried first), forms of one length in byte order and, for
    // one form, the order of the sort below.
    std::vector<IrregularForm> forms;
    std::array<std::uint16_t, kWordLetters * kWordLetters + 1> start{};

    std::span<const IrregularForm> endingLike(std::string_view w) const {
        const int e = EndingOf(w);
        return {forms.data() + start[e], forms.data() + start[e + 1]};
    }
};

const IrregularFormIndex& IrregularForms() {
    static const IrregularFormIndex index = [] {
        std::vector<IrregularForm> forms;
        auto add = [&](std::string_view text, const char* verb) {
            while (!text.empty()) {
                const std::size_t slash = text.find('/');
                const std::string_view piece = text.substr(0, slash);
                if (!piece.empty() && piece.find(' ') == std::string_view::npos && piece != verb)
                    forms.push_back({piece, verb});
                if (slash == std::string_view::npos)
                    break;
                text.remove_prefix(slash + 1);
            }
        };
        for (std::size_t i = 0; i < kIrregularVerbCount; ++i) {
            const IrregularVerb& v = kIrregularVerbs[i];
            for (const char* form : {v.past.form, v.past.alternative, v.participle.form,
                                     v.participle.alternative, v.cells[3]})
                add(form, v.cells[0]);
        }
        for (std::size_t i = 0; i < kSpecialVerbCount; ++i) {
            const SpecialVerb& v = kSpecialVerbs[i];
            for (const int field : {kFieldPast, kFieldPresent}) {
                add(v.fields[field].form, v.verb);
                add(v.fields[field].alternative, v.verb);
            }
        }
        std::sort(forms.begin(), forms.end(),
                  [](const IrregularForm& a, const IrregularForm& b) { return a.form < b.form; });
        // Only a form of two letters or more, all of them a word's, can be
        // the end of a typed word.
        std::erase_if(forms, [](const IrregularForm& f) {
            return f.form.size() < 2 || !std::all_of(f.form.begin(), f.form.end(), IsWordLetter);
        });
        std::stable_sort(forms.begin(), forms.end(),
                         [](const IrregularForm& a, const IrregularForm& b) {
                             const int ea = EndingOf(a.form);
                             const int eb = EndingOf(b.form);
                             return ea != eb ? ea < eb : a.form.size() > b.form.size();
                         });
        IrregularFormIndex i;
        i.forms = std::move(forms);
        std::size_t at = 0;
        for (int e = 0; e <= kWordLetters * kWordLetters; ++e) {
            while (at < i.forms.size() && EndingOf(i.forms[at].form) < e)
                ++at;
            i.start[e] = static_cast<std::uint16_t>(at);
        }
        return i;
    }();
    return index;
}

bool IsListedVerb(std::string_view w) {
    return FindIrregular(w) || FindSpecial(w) || Contains(kKnownVerbs, w);
}

// A verb of the library's own data or of its list of English verbs (which
// has the derived ones: overcome, withstand), a prefix before a listed verb
// (repaint, outgo) or a hyphenated compound ending in one (spot-check).
// Anything else may be a noun or a slip (hundred, morning), never "hundr".
bool IsKnownVerb(std::string_view w) {
    if (IsListedVerb(w))
        return true;
    if (const std::size_t hyphen = w.rfind('-'); hyphen != std::string_view::npos)
        return IsListedVerb(w.substr(hyphen + 1));
    for (std::size_t i = 0; i < kPrefixes.count; ++i) {
        const std::string_view prefix = kPrefixes.word(i);
        if (w.size() >= prefix.size() + 3 && w.substr(0, prefix.size()) == prefix &&
            IsListedVerb(w.substr(prefix.size())))
            return true;
    }
    return false;
}

// Every base the word could come from by the spelling rules of regular verbs
// and by the forms of the irregular list, with or without a prefix.
void Candidates(std::string_view w, std::vector<std::string>& out) {
    auto add = [&](std::string_view stem, std::string_view tail) {
        if (stem.empty() && tail.empty())
            return;
        std::string c(stem);
        c.append(tail);
        if (c != w)
            out.push_back(std::move(c));
    };
    auto cut = [&](std::size_t n) { return w.substr(0, w.size() - n); };
    const std::size_t n = w.size();
    // Where two verbs both give the word, the first one tried wins: the plain
    // ending before the y (skied: ski before sky).
    if (EndsWith(w, "ed")) {
        add(cut(2), "");
        add(cut(1), "");
        if (n >= 5 && w[n - 3] == w[n - 4])
            add(cut(3), "");
        if (EndsWith(w, "cked"))
            add(cut(3), "");
    }
    if (EndsWith(w, "ing")) {
        add(cut(3), "");
        add(cut(3), "e");
        if (n >= 6 && w[n - 4] == w[n - 5])
            add(cut(4), "");
        if (EndsWith(w, "ying"))
            add(cut(4), "ie");
        if (EndsWith(w, "cking"))
            add(cut(4), "");
    }
    if (EndsWith(w, "ied") || EndsWith(w, "ies"))
        add(cut(3), "y");
    if (EndsWith(w, "s")) {
        add(cut(1), "");
        if (EndsWith(w, "es"))
            add(cut(2), "");
        if (EndsWith(w, "zzes"))
            add(cut(3), "");
    }
    // The word, or its end after a prefix or the head of a compound, as an
    // irregular form.
    if (n < 2)
        return;
    for (const IrregularForm& f : IrregularForms().endingLike(w))
        if (f.form.size() <= n && w.substr(n - f.form.size()) == f.form)
            add(w.substr(0, n - f.form.size()), f.verb);
}

} // namespace

BaseVerb FindBase(std::string_view typedText) {
    BaseVerb found;
    // A copy: the text may be one the library handed out (a stem, an earlier
    // base), which conjugating the candidates below overwrites.
    const std::string typed(typedText);
    const TypedVerb t = SplitTyped(typed);
    const std::string word = AsciiLower(t.word);
    if (!IsVerbWord(word))
        return found;
    std::vector<std::string> candidates;
    Candidates(word, candidates);
    if (candidates.empty()) // most base verbs: nothing to look up
        return found;
    int bestKind = 0;
    const std::string* best = nullptr;
    // A verb typed as itself is read as another verb's form only through the
    // irregular forms (found: find); "feed" is not shown as the past of "fee".
    // Only a verb listed as itself counts: "besting" is no be + sting.
    const bool typedVerb = IsListedVerb(word);
    for (const std::string& c : candidates) {
        if (best && *best == c)
            continue;
        if (!IsKnownVerb(c) || (typedVerb && Analyse(c).verbClass == 0))
            continue;
        const int kind = KindsOf(c, word);
        if (kind == 0)
            continue;
        // A verb of the irregular list beats a regular reading (lay: lie),
        // then the reading that covers more forms.
        if (!best || (FindIrregular(c) && !FindIrregular(*best)) ||
            (static_cast<bool>(FindIrregular(c)) == static_cast<bool>(FindIrregular(*best)) &&
             __builtin_popcount(static_cast<unsigned>(kind)) >
                 __builtin_popcount(static_cast<unsigned>(bestKind)))) {
            best = &c;
            bestKind = kind;
        }
    }
    if (!best)
        return found;
    if (typedVerb)
        bestKind |= kFormAlsoVerb;
    found.base = *best;
    ApplyCasing(found.base, CasingOf(t.word));
    found.base.append(t.particles);
    found.kind = bestKind;
    return found;
}

} // namespace tolvex
