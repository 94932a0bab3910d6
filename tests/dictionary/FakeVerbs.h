// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// A stand-in for the verb library behind the dictionary's verb seam.

#include "VerbSeam.h"

#include <map>
#include <string>

namespace dict_test {

// Builds a seam whose three lookups answer from fixed tables, so tests get the same verb answers
// on every machine; only go and buy have both a meaning and irregular forms.
inline dict::VerbSeam FakeVerbs() {
    dict::VerbSeam seam;
    // Maps a typed form to its base verb and a set of kind flags, e.g. "studied" gives "study"
    // with both the past-form and participle flags set; an unknown form gives an empty string and
    // kind 0.
    seam.findBaseVerb = [](const std::string& typed, int* kind) -> std::string {
        static const std::map<std::string, std::pair<std::string, int>> forms = {
            {"went", {"go", dict::kPastForm}},
            {"gone", {"go", dict::kPastParticiple}},
            {"goes", {"go", dict::kThirdPerson}},
            {"studied", {"study", dict::kPastForm | dict::kPastParticiple}},
            {"bought", {"buy", dict::kPastForm | dict::kPastParticiple}},
        };
        const auto it = forms.find(typed);
        // kind may be null when the caller wants only the base verb.
        if (kind)
            *kind = it == forms.end() ? 0 : it->second.second;
        return it == forms.end() ? std::string() : it->second.first;
    };
    // Any verb but go and buy, including study, gets an empty meaning.
    seam.irregularMeaning = [](const std::string& verb) -> std::string {
        if (verb == "go")
            return "jít, jet";
        if (verb == "buy")
            return "koupit, kupovat";
        return {};
    };
    // The forms come as one string, past form before participle, e.g. "went, gone".
    seam.irregularForms = [](const std::string& verb) -> std::string {
        if (verb == "go")
            return "went, gone";
        if (verb == "buy")
            return "bought, bought";
        return {};
    };
    return seam;
}

} // namespace dict_test
