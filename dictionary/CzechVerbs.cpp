// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "CzechVerbs.h"

#include "Utf8Text.h"

#include <algorithm>

namespace dict {

std::vector<std::string> EnglishVerbsOf(const std::string& czech, const std::vector<Found>& found,
                                        std::size_t limit) {
    std::vector<std::string> verbs;
    // The typed word is normalized and lowercased, while headwords are only lowercased; a headword
    // with extra spaces never matches.
    const std::string key = Lowercase(NormalizeSpaces(czech));
    for (const Found& f : found) {
        if (f.entry.direction != Direction::CzechEnglish || Lowercase(f.entry.headword) != key)
            continue;
        for (const SenseGroup& group : f.entry.groups) {
            if (group.partOfSpeech != PartOfSpeech::Verb)
                continue;
            for (const Sense& sense : group.senses) {
                std::string verb = NormalizeSpaces(sense.text);
                // "to work" becomes "work". Any word still holding a space, a capital, a hyphen or
                // a non-ASCII letter is then dropped, as in "work out" or "Work".
                if (verb.starts_with("to "))
                    verb.erase(0, 3);
                if (verb.empty() || verb.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos)
                    continue;
                if (std::find(verbs.begin(), verbs.end(), verb) == verbs.end())
                    verbs.push_back(std::move(verb));
            }
        }
    }
    // The data lists the senses alphabetically; the everyday verb is
    // nearly always the shortest (pracovat: work before labour and operate).
    std::stable_sort(verbs.begin(), verbs.end(),
                     [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    // With a limit of 0 the result is empty.
    if (verbs.size() > limit)
        verbs.resize(limit);
    return verbs;
}

} // namespace dict
