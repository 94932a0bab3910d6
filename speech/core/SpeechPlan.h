// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// What is spoken and in what order: English texts and the pauses between
// them. The plan functions decide it from verb forms or from a selected text;
// any SpeechEngine then speaks the plan step by step (see Speak()). Texts are
// UTF-8.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct SpeechStep {
    enum class Kind { Say, Pause };
    Kind kind = Kind::Say;
    std::string text;     // for Say
    int milliseconds = 0; // for Pause

    bool operator==(const SpeechStep&) const = default;
};

using SpeechPlan = std::vector<SpeechStep>;

// A verb's three forms as the verb table and the conjugation page show them:
// alternatives joined by "/" ("learnt/learned"), an empty text for a form
// that is not known.
struct VerbForms {
    std::string infinitive;
    std::string past;
    std::string pastParticiple;
};

// Long enough to hear where one form ends and the next begins, short enough
// to hear the three as one row.
inline constexpr int kPauseBetweenFormsMs = 500;
inline constexpr int kPauseBetweenAlternativesMs = 250;
// A selection longer than this is cut at the last word that fits: reading a
// whole page aloud is not what the menu item is for.
inline constexpr std::size_t kMaxSpokenTextBytes = 1000;

// The infinitive, the past and the past participle, each alternative on its
// own, with short pauses between them; a homograph inside its carrier phrase
// ("to read", "I have read").
SpeechPlan PlanVerbForms(const VerbForms& forms);

// What the typed verb sounds like, then its three forms. When the typed text
// is the infinitive it is not said twice; when it is one of the other forms
// ("went") it is said in that form's carrier first. Without forms (a text the
// library does not know) only the typed word is said.
SpeechPlan PlanTypedVerb(std::string_view typed, const VerbForms& forms);

// A single English word, such as a dictionary headword: alone, or in the
// infinitive's carrier phrase when alone it could be read two ways.
SpeechPlan PlanWord(std::string_view word);

// A selected English text from a memo: blanks and line breaks made single
// spaces, cut at kMaxSpokenTextBytes. One word is said as PlanWord() says it.
SpeechPlan PlanSentence(std::string_view text);

// The text with every run of blanks, tabs, line and paragraph breaks and
// no-break spaces made one space, without spaces at either end.
std::string NormalizeSpaces(std::string_view text);
