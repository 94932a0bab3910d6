// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// libFuzzer target for the text the plans take from outside: what a user types
// beside a verb and what a user selects in a memo (any bytes, not only valid
// UTF-8). Checks that every plan says something and stays within its bounds.
#include "IrregularIpa.h"
#include "SpeechPlan.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(const SpeechPlan& plan) {
    // The longest carrier lead ("I have ") is the only text added.
    constexpr std::size_t kLongestLead = 7;
    for (const SpeechStep& step : plan) {
        if (step.kind == SpeechStep::Kind::Pause) {
            if (step.milliseconds <= 0)
                std::abort();
        } else if (step.text.empty() || step.text.size() > kMaxSpokenTextBytes + kLongestLead ||
                   step.text.front() == ' ' || step.text.back() == ' ') {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check(PlanSentence(text));
    check(PlanWord(text));
    // The input cut at tabs into a typed text and its three forms.
    std::string_view parts[4];
    std::string_view rest = text;
    for (std::string_view& part : parts) {
        const std::size_t tab = rest.find('\t');
        part = rest.substr(0, tab);
        rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
    }
    const VerbForms forms{std::string(parts[1]), std::string(parts[2]), std::string(parts[3])};
    check(PlanTypedVerb(parts[0], forms));
    check(PlanVerbForms(forms));
    (void)TranscriptionTooltip(parts[0]);
    return 0;
}
