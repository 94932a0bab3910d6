// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// IPA transcriptions of the irregular verbs' three forms, compiled in from
// speech/data/irregular_verbs_ipa.tsv (British pronunciation, and American
// where it differs). No Qt.

#include <array>
#include <span>
#include <string>
#include <string_view>

struct VerbTranscription {
    // The forms as the irregular verbs table spells them, alternatives
    // joined by "/": infinitive, past, past participle.
    std::array<std::string_view, 3> forms;
    // IPA without slashes, one per alternative in the same order, joined by
    // "/".
    std::array<std::string_view, 3> british;
    // Empty where the American pronunciation is the British one.
    std::array<std::string_view, 3> american;
};

// Every transcribed verb, in ascending byte order of the infinitive.
std::span<const VerbTranscription> IrregularTranscriptions();

// The verb with this infinitive (compared without regard to ASCII case), or
// nullptr.
const VerbTranscription* FindTranscription(std::string_view infinitive);

// "read /riːd/ – read /red/ – read /red/"; where the American pronunciation
// differs, two lines labelled British and American. Empty for a verb without
// a transcription.
std::string TranscriptionTooltip(std::string_view infinitive);
