// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The Czech texts of the pronunciation controls, in one place.

// Context menu item of a verb row and the speaker button's tooltip.
inline constexpr const char* kPlayPronunciationText = "Přehrát výslovnost";
// Context menu item of a memo, for the selected English text.
inline constexpr const char* kReadAloudText = "Přečíst nahlas";
// Tooltip of a disabled speaker button and of a disabled menu item: what to
// install so that speech works.
inline constexpr const char* kSpeechUnavailableText =
    "Výslovnost není k dispozici. Nainstalujte balíčky speech-dispatcher, "
    "speech-dispatcher-espeak-ng a qt6-speech-speechd-plugin.";
// The labels of the two lines of a transcription tooltip when the American
// pronunciation differs from the British one.
inline constexpr const char* kBritishLabel = "britská: ";
inline constexpr const char* kAmericanLabel = "americká: ";
