// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "GrammarPlaces.h"

#include "Utf8Text.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace dict {
namespace {

// Every key is lowercase, with multi-word keys separated by single spaces, because GrammarPlaceOf
// compares the query only after folding it to that shape. Several headwords may share one place,
// like the pronouns of one section. The position string means something only together with its
// page code, as the header says. The lookup is a linear search that stops at the first entry with
// an equal headword. So if a headword were listed twice, only its earlier row could ever be
// reached, and the order of rows decides which place wins.
constexpr GrammarPlace kPlaces[] = {
    // Auxiliary verbs (page 51) and modal verbs (page 52), by section.
    {"be", "51", "0", "Be"},
    {"have", "51", "38", "Have"},
    {"do", "51", "70", "Do"},
    {"can", "52", "0", "Can"},
    {"could", "52", "35", "Could"},
    {"dare", "52", "53", "Dare"},
    {"going to", "52", "73", "Going to"},
    {"have to", "52", "89", "Have to"},
    {"may", "52", "106", "May"},
    {"might", "52", "133", "Might"},
    {"must", "52", "156", "Must"},
    {"need", "52", "186", "Need"},
    {"ought to", "52", "203", "Ought to"},
    {"shall", "52", "221", "Shall"},
    {"should", "52", "239", "Should"},
    {"used to", "52", "259", "Used to"},
    {"will", "52", "274", "Will"},
    {"would", "52", "280", "Would"},
    // Words that choose a tense (page 55): the present perfect's section
    // names since, for, just, already, yet, ever and never, and sets ago and
    // yesterday against them.
    {"since", "55", "4000", "Slovesa - Předpřítomný čas"},
    {"for", "55", "4000", "Slovesa - Předpřítomný čas"},
    {"ago", "55", "4000", "Slovesa - Předpřítomný čas"},
    {"just", "55", "4000", "Slovesa - Předpřítomný čas"},
    {"already", "55", "4000", "Slovesa - Předpřítomný čas"},
    {"yet", "55", "4000", "Slovesa - Předpřítomný čas"},
    {"ever", "55", "4000", "Slovesa - Předpřítomný čas"},
    {"never", "55", "4000", "Slovesa - Předpřítomný čas"},
    {"yesterday", "55", "111", "Slovesa - Minulý čas"},
    // Quantities with countable and uncountable nouns (page 10).
    {"much", "10", "3522", "Podstatná jména - Počítatelnost"},
    {"many", "10", "3522", "Podstatná jména - Počítatelnost"},
    {"few", "10", "3522", "Podstatná jména - Počítatelnost"},
    {"little", "10", "3522", "Podstatná jména - Počítatelnost"},
    {"a lot of", "10", "3522", "Podstatná jména - Počítatelnost"},
    // Prepositions (page 70).
    {"at", "70", "0", "Předložky"},
    {"in", "70", "0", "Předložky"},
    {"on", "70", "0", "Předložky"},
    {"from", "70", "0", "Předložky"},
    {"to", "70", "0", "Předložky"},
    {"by", "70", "0", "Předložky"},
    {"during", "70", "0", "Předložky"},
    {"till", "80", "0", "Spojky - Podřadící"},
    {"until", "80", "0", "Spojky - Podřadící"},
    {"while", "80", "0", "Spojky - Podřadící"},
    {"when", "80", "0", "Spojky - Podřadící"},
    {"before", "80", "0", "Spojky - Podřadící"},
    {"after", "80", "0", "Spojky - Podřadící"},
    // Articles (page 10).
    {"a", "10", "3542", "Podstatná jména - Člen"},
    {"an", "10", "3542", "Podstatná jména - Člen"},
    {"the", "10", "3542", "Podstatná jména - Člen"},
    // Pronouns (page 30).
    {"i", "30", "0", "Zájmena - Osobní"},
    {"you", "30", "0", "Zájmena - Osobní"},
    {"he", "30", "0", "Zájmena - Osobní"},
    {"she", "30", "0", "Zájmena - Osobní"},
    {"it", "30", "0", "Zájmena - Osobní"},
    {"we", "30", "0", "Zájmena - Osobní"},
    {"they", "30", "0", "Zájmena - Osobní"},
    {"me", "30", "0", "Zájmena - Osobní"},
    {"him", "30", "0", "Zájmena - Osobní"},
    {"us", "30", "0", "Zájmena - Osobní"},
    {"them", "30", "0", "Zájmena - Osobní"},
    {"my", "30", "0", "Zájmena - Přivlastňovací"},
    {"your", "30", "0", "Zájmena - Přivlastňovací"},
    {"his", "30", "0", "Zájmena - Přivlastňovací"},
    {"her", "30", "0", "Zájmena - Přivlastňovací"},
    {"its", "30", "0", "Zájmena - Přivlastňovací"},
    {"our", "30", "0", "Zájmena - Přivlastňovací"},
    {"their", "30", "0", "Zájmena - Přivlastňovací"},
    {"who", "30", "20", "Zájmena - Vztažná"},
    {"whom", "30", "20", "Zájmena - Vztažná"},
    {"whose", "30", "20", "Zájmena - Vztažná"},
    {"which", "30", "20", "Zájmena - Vztažná"},
    {"what", "30", "39", "Zájmena - Tázací"},
    {"this", "30", "52", "Zájmena - Ukazovací"},
    {"these", "30", "52", "Zájmena - Ukazovací"},
    {"that", "30", "52", "Zájmena - Ukazovací"},
    {"those", "30", "52", "Zájmena - Ukazovací"},
    {"some", "30", "64", "Zájmena - Neurčitá"},
    {"any", "30", "64", "Zájmena - Neurčitá"},
    {"no", "30", "64", "Zájmena - Neurčitá"},
    {"every", "30", "64", "Zájmena - Neurčitá"},
    {"somebody", "30", "82", "Zájmena - Neurčitá složená"},
    {"someone", "30", "82", "Zájmena - Neurčitá složená"},
    {"something", "30", "82", "Zájmena - Neurčitá složená"},
    {"anybody", "30", "82", "Zájmena - Neurčitá složená"},
    {"anyone", "30", "82", "Zájmena - Neurčitá složená"},
    {"anything", "30", "82", "Zájmena - Neurčitá složená"},
    {"nobody", "30", "82", "Zájmena - Neurčitá složená"},
    {"nothing", "30", "82", "Zájmena - Neurčitá složená"},
    {"everybody", "30", "82", "Zájmena - Neurčitá složená"},
    {"everything", "30", "82", "Zájmena - Neurčitá složená"},
    {"myself", "30", "87", "Zájmena - Zvratná"},
    {"yourself", "30", "87", "Zájmena - Zvratná"},
    {"himself", "30", "87", "Zájmena - Zvratná"},
    {"herself", "30", "87", "Zájmena - Zvratná"},
    {"itself", "30", "87", "Zájmena - Zvratná"},
    {"ourselves", "30", "87", "Zájmena - Zvratná"},
    {"themselves", "30", "87", "Zájmena - Zvratná"},
    // Conjunctions (page 80).
    {"and", "80", "2500", "Spojky - Souřadící"},
    {"but", "80", "2500", "Spojky - Souřadící"},
    {"or", "80", "2500", "Spojky - Souřadící"},
    {"because", "80", "0", "Spojky - Podřadící"},
    {"although", "80", "0", "Spojky - Podřadící"},
    {"if", "80", "0", "Spojky - Podřadící"},
    {"unless", "80", "0", "Spojky - Podřadící"},
    // Days, months and seasons (page 100).
    {"monday", "100", "0", "Dny v týdnu"},
    {"tuesday", "100", "0", "Dny v týdnu"},
    {"wednesday", "100", "0", "Dny v týdnu"},
    {"thursday", "100", "0", "Dny v týdnu"},
    {"friday", "100", "0", "Dny v týdnu"},
    {"saturday", "100", "0", "Dny v týdnu"},
    {"sunday", "100", "0", "Dny v týdnu"},
    {"january", "100", "15", "Měsíce"},
    {"february", "100", "15", "Měsíce"},
    {"march", "100", "15", "Měsíce"},
    {"april", "100", "15", "Měsíce"},
    {"june", "100", "15", "Měsíce"},
    {"july", "100", "15", "Měsíce"},
    {"august", "100", "15", "Měsíce"},
    {"september", "100", "15", "Měsíce"},
    {"october", "100", "15", "Měsíce"},
    {"november", "100", "15", "Měsíce"},
    {"december", "100", "15", "Měsíce"},
    {"spring", "100", "36", "Roční období"},
    {"summer", "100", "36", "Roční období"},
    {"autumn", "100", "36", "Roční období"},
    {"fall", "100", "36", "Roční období"},
    {"winter", "100", "36", "Roční období"},
};

} // namespace

// Linear search over the table. It returns a pointer into the static constexpr array, which stays
// valid for the whole run, or nullptr when no row matches.
const GrammarPlace* GrammarPlaceOf(std::string_view headword) {
    // Lowercasing lets "Must" and "I" find the lowercase keys "must" and "i". NormalizeSpaces is
    // applied first, so the multi-word keys such as "going to" are compared with the query's
    // spacing tidied.
    const std::string key = Lowercase(NormalizeSpaces(headword));
    // Each comparison is between string_views, which compare by content, so the key string must
    // outlive only this call.
    const auto it = std::find_if(std::begin(kPlaces), std::end(kPlaces),
                                 [&](const GrammarPlace& p) { return p.headword == key; });
    return it != std::end(kPlaces) ? it : nullptr;
}

// The table is handed out as a begin/end pointer pair into the same static array. That gives the
// tests every row, in declaration order, without copying it.
GrammarPlaceTable AllGrammarPlaces() {
    return {std::begin(kPlaces), std::end(kPlaces)};
}

} // namespace dict
