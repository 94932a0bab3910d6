// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "SpeechPlan.h"

#include "CarrierPhrases.h"
#include "TextParts.h"

#include <array>

namespace {

void say(SpeechPlan& plan, std::string text) {
    plan.push_back({SpeechStep::Kind::Say, std::move(text), 0});
}

void pause(SpeechPlan& plan, int ms) {
    plan.push_back({SpeechStep::Kind::Pause, {}, ms});
}

// Every alternative of one form, in its carrier, with the short pause between
// alternatives. Returns whether anything was said.
bool sayForm(SpeechPlan& plan, std::string_view form, FormSlot slot) {
    bool said = false;
    for (std::string_view alternative : SplitAlternatives(form)) {
        if (said)
            pause(plan, kPauseBetweenAlternativesMs);
        say(plan, SpokenText(alternative, slot));
        said = true;
    }
    return said;
}

bool sameWord(std::string_view a, std::string_view b) {
    return AsciiLower(a) == AsciiLower(b);
}

bool isAlternativeOf(std::string_view word, std::string_view form) {
    for (std::string_view alternative : SplitAlternatives(form))
        if (sameWord(word, alternative))
            return true;
    return false;
}

// The length of the UTF-8 space-like sequence at the start of `text`
// (blanks, no-break space, line and paragraph separators), or 0.
std::size_t spaceLength(std::string_view text) {
    const unsigned char c = static_cast<unsigned char>(text[0]);
    if (c == ' ' || (c >= '\t' && c <= '\r'))
        return 1;
    if (text.starts_with("\xC2\xA0"))
        return 2;
    if (text.starts_with("\xE2\x80\xA8") || text.starts_with("\xE2\x80\xA9"))
        return 3;
    return 0;
}

// At most kMaxSpokenTextBytes: cut after the last whole word that fits, or,
// for one overlong word, at a character boundary.
std::string_view cutToLength(std::string_view text) {
    if (text.size() <= kMaxSpokenTextBytes)
        return text;
    const std::size_t space = text.rfind(' ', kMaxSpokenTextBytes);
    if (space != std::string_view::npos && space > 0)
        return text.substr(0, space);
    std::size_t end = kMaxSpokenTextBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

} // namespace

std::string NormalizeSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool pendingSpace = false;
    while (!text.empty()) {
        if (const std::size_t n = spaceLength(text)) {
            pendingSpace = !out.empty();
            text.remove_prefix(n);
            continue;
        }
        if (pendingSpace)
            out += ' ';
        pendingSpace = false;
        out += text.front();
        text.remove_prefix(1);
    }
    return out;
}

SpeechPlan PlanVerbForms(const VerbForms& forms) {
    SpeechPlan plan;
    const std::array<std::pair<std::string_view, FormSlot>, 3> slots = {{
        {forms.infinitive, FormSlot::Infinitive},
        {forms.past, FormSlot::Past},
        {forms.pastParticiple, FormSlot::PastParticiple},
    }};
    for (const auto& [form, slot] : slots) {
        SpeechPlan part;
        if (!sayForm(part, form, slot))
            continue; // a form that is not known: no pause for it either
        if (!plan.empty())
            pause(plan, kPauseBetweenFormsMs);
        plan.insert(plan.end(), part.begin(), part.end());
    }
    return plan;
}

SpeechPlan PlanTypedVerb(std::string_view typed, const VerbForms& forms) {
    const std::string word = NormalizeSpaces(typed);
    if (word.empty())
        return {};
    SpeechPlan formsPlan = PlanVerbForms(forms);
    if (formsPlan.empty())
        return PlanWord(word);
    if (isAlternativeOf(word, forms.infinitive))
        return formsPlan;

    FormSlot slot = FormSlot::Infinitive; // "goes", "going": no carrier of their own
    if (isAlternativeOf(word, forms.past))
        slot = FormSlot::Past;
    else if (isAlternativeOf(word, forms.pastParticiple))
        slot = FormSlot::PastParticiple;
    SpeechPlan plan;
    say(plan, SpokenText(cutToLength(word), slot)); // a typed text may be of any length
    pause(plan, kPauseBetweenFormsMs);
    plan.insert(plan.end(), formsPlan.begin(), formsPlan.end());
    return plan;
}

SpeechPlan PlanWord(std::string_view word) {
    const std::string text = NormalizeSpaces(word);
    if (text.empty())
        return {};
    SpeechPlan plan;
    say(plan, SpokenText(cutToLength(text), FormSlot::Infinitive));
    return plan;
}

SpeechPlan PlanSentence(std::string_view text) {
    const std::string normalized = NormalizeSpaces(text);
    if (normalized.empty())
        return {};
    if (normalized.find(' ') == std::string::npos)
        return PlanWord(normalized);
    SpeechPlan plan;
    say(plan, std::string(cutToLength(normalized)));
    return plan;
}
