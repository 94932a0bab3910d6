// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "IrregularIpa.h"

#include "SpeechTexts.h"
#include "TextParts.h"

#include <algorithm>

namespace {

// Generated from the data file at build time: one VerbTranscription per line.
constexpr VerbTranscription kTranscriptions[] = {
#include "IrregularIpaTable.inc"
};

// "learnt /lɜːnt/, learned /lɜːnd/": each alternative with its own
// transcription (the data file keeps them in step; a missing one leaves the
// spelling bare rather than pairing it with the wrong sound).
void appendForm(std::string& out, std::string_view form, std::string_view ipa) {
    const auto spellings = SplitAlternatives(form);
    const auto sounds = SplitAlternatives(ipa);
    for (std::size_t i = 0; i < spellings.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += spellings[i];
        if (i < sounds.size()) {
            out += " /";
            out += sounds[i];
            out += '/';
        }
    }
}

std::string line(const VerbTranscription& verb, const std::array<std::string_view, 3>& ipa) {
    std::string out;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0)
            out += " – ";
        appendForm(out, verb.forms[i], ipa[i].empty() ? verb.british[i] : ipa[i]);
    }
    return out;
}

} // namespace

std::span<const VerbTranscription> IrregularTranscriptions() {
    return kTranscriptions;
}

const VerbTranscription* FindTranscription(std::string_view infinitive) {
    const std::string key = AsciiLower(Trim(infinitive));
    const auto all = IrregularTranscriptions();
    const auto it = std::lower_bound(all.begin(), all.end(), key,
        [](const VerbTranscription& v, const std::string& k) { return v.forms[0] < k; });
    return it != all.end() && it->forms[0] == key ? &*it : nullptr;
}

std::string TranscriptionTooltip(std::string_view infinitive) {
    const VerbTranscription* verb = FindTranscription(infinitive);
    if (!verb)
        return {};
    const bool americanDiffers = std::any_of(verb->american.begin(), verb->american.end(),
        [](std::string_view ipa) { return !ipa.empty(); });
    if (!americanDiffers)
        return line(*verb, verb->british);
    return kBritishLabel + line(*verb, verb->british) + '\n' + kAmericanLabel +
           line(*verb, verb->american);
}
