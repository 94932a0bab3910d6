// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Constant tables of the workbook: Czech names and the verbs and tenses of the
// tense drill.

#include <array>
#include <string_view>

struct TenseName {
    int code;
    std::string_view czech;
};

// The active tenses drilled, with the names the conjugation page uses.
inline constexpr std::array<TenseName, 12> kDrilledTenses = {{
    {130, "Přítomný prostý"},     {131, "Přítomný průběhový"},
    {110, "Minulý prostý"},       {111, "Minulý průběhový"},
    {140, "Předpřítomný prostý"}, {141, "Předpřítomný průběhový"},
    {120, "Předminulý prostý"},   {121, "Předminulý průběhový"},
    {150, "Budoucí prostý"},      {151, "Budoucí průběhový"},
    {160, "Předbudoucí prostý"},  {161, "Předbudoucí průběhový"},
}};

inline constexpr std::array<std::string_view, 6> kPersonNames = {
    "1. os. j. č.", "2. os. j. č.", "3. os. j. č.", "1. os. mn. č.", "2. os. mn. č.", "3. os. mn. č.",
};

// The persons spelt out, for naming an item in the overview.
inline constexpr std::array<std::string_view, 6> kPersonLongNames = {
    "1. osoba jednotného čísla", "2. osoba jednotného čísla", "3. osoba jednotného čísla",
    "1. osoba množného čísla",   "2. osoba množného čísla",   "3. osoba množného čísla",
};

// The pronouns of each person, as an answer may begin.
inline constexpr std::array<std::array<std::string_view, 3>, 6> kPronouns = {{
    {"I", "", ""}, {"you", "", ""}, {"he", "she", "it"}, {"we", "", ""}, {"you", "", ""}, {"they", "", ""},
}};

// Auxiliaries written short after a pronoun (I'm, he's, we've, I'll, they'd).
struct Contraction {
    std::string_view full;
    std::string_view shortForm;
};

inline constexpr std::array<Contraction, 8> kContractions = {{
    {"am", "'m"}, {"is", "'s"}, {"are", "'re"}, {"have", "'ve"}, {"has", "'s"}, {"had", "'d"},
    {"will", "'ll"}, {"shall", "'ll"},
}};

// Tenses formed with "will", where the 1st person may take "shall".
inline constexpr std::array<int, 4> kFutureTenses = {150, 151, 160, 161};

// Regular verbs of each spelling rule and everyday irregular ones.
inline constexpr std::array<std::string_view, 16> kPracticeVerbs = {
    "work", "play", "study", "stop", "live", "watch", "travel", "go",
    "come", "take", "write", "read", "eat", "buy", "make", "swim",
};

// The irregular verbs a learner meets first, most common first: new items of
// the irregular-verb exercises come in this order, then the rest of the table
// in its order, verbs marked "(zast.)" or "(kniž.)" last.
inline constexpr std::array<std::string_view, 60> kCommonIrregularVerbs = {
    "be",     "have",  "do",     "go",    "get",    "make",  "say",   "see",   "come",   "take",
    "know",   "give",  "find",   "think", "tell",   "become", "leave", "feel", "bring",  "begin",
    "keep",   "hold",  "write",  "stand", "hear",   "let",   "mean",  "set",   "meet",   "run",
    "pay",    "sit",   "speak",  "read",  "grow",   "lose",  "fall",  "send",  "build",  "understand",
    "draw",   "break", "spend",  "cut",   "drive",  "buy",   "wear",  "choose", "eat",   "drink",
    "sleep",  "swim",  "sing",   "fly",   "forget", "teach", "catch", "win",   "sell",   "put",
};

// Auxiliaries that change with the person; index = person (1st, 2nd, 3rd
// singular, 1st, 2nd, 3rd plural).
struct PersonForms {
    std::string_view field; // as the conjugation field joins them
    std::array<std::string_view, 6> byPerson;
};

inline constexpr std::array<PersonForms, 4> kPersonForms = {{
    {"am/is/are", {"am", "are", "is", "are", "are", "are"}},
    {"was/were", {"was", "were", "was", "were", "were", "were"}},
    {"have/has", {"have", "have", "has", "have", "have", "have"}},
    {"do/does", {"do", "do", "does", "do", "do", "do"}},
}};

// Where each drilled tense is explained: its position code on the tenses
// page ("55"), as the page's popup menu leads there.
struct TensePlace {
    int code;
    int position;
};

inline constexpr std::array<TensePlace, 12> kTensePlaces = {{
    {110, 111}, {111, 111}, {120, 4111}, {121, 4111}, {130, 0},   {131, 0},
    {140, 4000}, {141, 4000}, {150, 220}, {151, 220}, {160, 4220}, {161, 4220},
}};
