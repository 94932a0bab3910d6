// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// What the dictionary asks of the verb library, as functions the caller
// supplies, so that the dictionary neither links nor loads the library itself.
// Texts are UTF-8. Either function may be empty: the dictionary then does
// without it.

#include <functional>
#include <string>

namespace dict {

// The bits of FindBaseVerb's form kind.
enum VerbFormKind : int {
    kPastForm = 1,
    kPastParticiple = 2,
    kPresentParticiple = 4,
    kThirdPerson = 8,
    kAlsoOwnVerb = 16, // "found" is find's past and a verb of its own
};

struct VerbSeam {
    // The base verb of an inflected form typed instead of it ("went" ->
    // "go"), or "" when the text is no such form; kind receives VerbFormKind
    // bits (it may be null).
    std::function<std::string(const std::string& typed, int* kind)> findBaseVerb;
    // The Czech meanings of an irregular verb as the irregular verbs table
    // gives them ("jít, jet"); "" for any other verb.
    std::function<std::string(const std::string& verb)> irregularMeaning;
    // The past and past participle of an irregular verb as the table gives
    // them ("went, gone"; two verbs written alike: "lay, lain; lied, lied");
    // "" for any other verb.
    std::function<std::string(const std::string& verb)> irregularForms;
};

} // namespace dict
