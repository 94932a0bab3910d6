// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "CarrierPhrases.h"

#include "TextParts.h"

#include <array>

namespace {

using enum FormSlot;

// A word belongs here only when its readings sound different and the wrong one
// is a likely guess for a speech engine given the word alone: the noun or
// adjective of the same spelling (lead the metal, tear the drop, wind the
// air, live the adjective, sow the pig, wound the injury, dove the bird) or
// the present tense of a past form (read). Infinitives take "to", past forms
// a perfect ("I have read" is the reading engines get right; a simple past
// such as "she read" is read as the present), "dove" the plain subject.
constexpr std::array kTable = {
    // irregular verbs
    CarrierPhrase{"read", Infinitive, "to"},
    CarrierPhrase{"read", Past, "I have"},
    CarrierPhrase{"read", PastParticiple, "I have"},
    CarrierPhrase{"lead", Infinitive, "to"},
    CarrierPhrase{"tear", Infinitive, "to"},
    CarrierPhrase{"wind", Infinitive, "to"},
    CarrierPhrase{"wound", Past, "I have"},
    CarrierPhrase{"wound", PastParticiple, "I have"},
    CarrierPhrase{"sow", Infinitive, "to"},
    CarrierPhrase{"dove", Past, "I"},
    // regular verbs typed into the conjugation page: a verb that is also a
    // noun or adjective of another sound or stress
    CarrierPhrase{"live", Infinitive, "to"},
    CarrierPhrase{"bow", Infinitive, "to"},
    CarrierPhrase{"row", Infinitive, "to"},
    CarrierPhrase{"close", Infinitive, "to"},
    CarrierPhrase{"use", Infinitive, "to"},
    CarrierPhrase{"abuse", Infinitive, "to"},
    CarrierPhrase{"house", Infinitive, "to"},
    CarrierPhrase{"present", Infinitive, "to"},
    CarrierPhrase{"object", Infinitive, "to"},
    CarrierPhrase{"permit", Infinitive, "to"},
    CarrierPhrase{"record", Infinitive, "to"},
    CarrierPhrase{"refuse", Infinitive, "to"},
    CarrierPhrase{"desert", Infinitive, "to"},
    CarrierPhrase{"produce", Infinitive, "to"},
    CarrierPhrase{"project", Infinitive, "to"},
    CarrierPhrase{"rebel", Infinitive, "to"},
    CarrierPhrase{"contest", Infinitive, "to"},
    CarrierPhrase{"conduct", Infinitive, "to"},
    CarrierPhrase{"separate", Infinitive, "to"},
    CarrierPhrase{"estimate", Infinitive, "to"},
    CarrierPhrase{"graduate", Infinitive, "to"},
    CarrierPhrase{"moderate", Infinitive, "to"},
    CarrierPhrase{"alternate", Infinitive, "to"},
    CarrierPhrase{"deliberate", Infinitive, "to"},
    CarrierPhrase{"duplicate", Infinitive, "to"},
    CarrierPhrase{"elaborate", Infinitive, "to"},
};

} // namespace

std::span<const CarrierPhrase> CarrierPhrases() {
    return kTable;
}

const CarrierPhrase* FindCarrier(std::string_view form, FormSlot slot) {
    const std::string word = AsciiLower(FirstWord(form));
    for (const CarrierPhrase& c : kTable)
        if (c.slot == slot && c.word == word)
            return &c;
    return nullptr;
}

std::string SpokenText(std::string_view form, FormSlot slot) {
    const CarrierPhrase* carrier = FindCarrier(form, slot);
    if (!carrier)
        return std::string(form);
    std::string text(carrier->lead);
    text += ' ';
    text += form;
    return text;
}
