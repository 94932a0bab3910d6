// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "base_verb.h"

#include "tolvex.h"

#include "conjugator.h"
#include "lookup.h"
#include "typed_verb.h"
#include "verb_data.h"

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
        kind |= kTolvexFormPast;
    if (HasForm(v.participle, word))
        kind |= kTolvexFormPastParticiple;
    if (HasForm(v.ing, word))
        kind |= kTolvexFormIng;
    if (HasForm(v.present.alternative, word) ||
        (v.present.form != verb && HasForm(v.present.form, word)))
        kind |= kTolvexFormPresent;
    return kind;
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
    // irregular form: checked against the few forms that end in its last two
    // letters.
    if (n < 2)
        return;
    const IrregularFormList& forms = kIrregularForms;
    const int group = FormGroupOf(w);
    for (std::size_t i = forms.groups[group]; i < forms.groups[group + 1]; ++i) {
        const std::string_view form = forms.text + forms.forms[i];
        if (form.size() <= n && w.substr(n - form.size()) == form)
            add(w.substr(0, n - form.size()), forms.text + forms.verbs[i]);
    }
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
    // A word the prefix and compound rules build from a listed verb
    // (underfeed, bottle-feed) is read as a regular form only of a listed
    // verb, never of one those rules make up ("underfee", "bottle-fee").
    const bool typedDerived = !typedVerb && IsKnownVerb(word);
    for (const std::string& c : candidates) {
        if (best && *best == c)
            continue;
        if (!IsKnownVerb(c) || (typedVerb && Analyse(c).verbClass == 0) ||
            (typedDerived && !IsListedVerb(c) && Analyse(c).verbClass == 0))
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
        bestKind |= kTolvexFormAlsoVerb;
    found.base = *best;
    ApplyCasing(found.base, CasingOf(t.word));
    found.base.append(t.particles);
    found.kind = bestKind;
    return found;
}

} // namespace tolvex
