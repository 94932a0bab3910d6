// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Carrier phrases: a word that alone could be read two ways is spoken inside
// a short phrase that leaves one reading ("read" as a past participle -> "I
// have read", "wind" as a verb -> "to wind"). The table is data; the speech
// plan asks SpokenText() for every form it says.

#include <span>
#include <string>
#include <string_view>

enum class FormSlot { Infinitive, Past, PastParticiple };

struct CarrierPhrase {
    std::string_view word; // lower case, the first word of the form
    FormSlot slot;         // the reading this phrase picks
    std::string_view lead; // said right before the form
};

std::span<const CarrierPhrase> CarrierPhrases();

// The carrier for a form (its first word, compared without regard to ASCII
// case) read as `slot`, or nullptr when the form is spoken alone.
const CarrierPhrase* FindCarrier(std::string_view form, FormSlot slot);

// The text sent to the engine for one form: "to read", "I have read",
// "went". The form keeps its own spelling and case.
std::string SpokenText(std::string_view form, FormSlot slot);
