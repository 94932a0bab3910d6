// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "DomainLabels.h"

#include <algorithm>
#include <iterator>

namespace dict {
namespace {

// Pairs a code, as written in brackets in the data, with its Czech label. Both views point at
// string literals, so they stay valid for the whole run.
struct DomainCode {
    std::string_view code;
    std::string_view label;
};

// Codes as the eng-ces data uses them (with their spelling variants), sorted
// by code; each label read off the senses the code marks.
constexpr DomainCode kDomains[] = {
    {"abstr", "abstraktně"},
    {"am", "americky"},
    {"amer", "americky"},
    {"arch", "architektura"},
    {"archit", "architektura"},
    {"astr", "astronomie"},
    {"astro", "astronomie"},
    {"astrol", "astronomie"},
    {"aus", "australsky"},
    {"austr", "australsky"},
    {"aut", "automobilismus"},
    {"bibl", "bible"},
    {"bio", "biologie"},
    {"bio.", "biologie"},
    {"biol", "biologie"},
    {"bot", "botanika"},
    {"brit", "britsky"},
    {"bás", "básnicky"},
    {"chem", "chemie"},
    {"dět", "dětsky"},
    {"dřev", "dřevařství"},
    {"eko", "ekologie"},
    {"ekon", "ekonomie"},
    {"ekonom", "ekonomie"},
    {"el", "elektrotechnika"},
    {"farm", "farmacie"},
    {"female", "o ženě"},
    {"fig", "přeneseně"},
    {"fil", "filozofie"},
    {"fin", "finance"},
    {"form", "formálně"},
    {"frsl", "fráze"},
    {"fráz", "fráze"},
    {"fyz", "fyzika"},
    {"fyz.", "fyzika"},
    {"geol", "geologie"},
    {"hanl", "hanlivě"},
    {"hist", "historie"},
    {"hov", "hovorově"},
    {"hovor", "hovorově"},
    {"hud", "hudba"},
    {"hut", "hutnictví"},
    {"id", "idiom"},
    {"idiom", "idiom"},
    {"it", "informatika"},
    {"jmen", "vlastní jméno"},
    {"jmén", "vlastní jméno"},
    {"karet", "karty"},
    {"ker", "keramika"},
    {"kniž", "knižně"},
    {"knižn", "knižně"},
    {"lat", "latinsky"},
    {"let", "letectví"},
    {"lingv", "lingvistika"},
    {"lod", "lodní doprava"},
    {"male", "o muži"},
    {"mat", "matematika"},
    {"med", "medicína"},
    {"meteo", "meteorologie"},
    {"min", "mineralogie"},
    {"miner", "mineralogie"},
    {"myt", "mytologie"},
    {"neobv", "neobvykle"},
    {"neprav", "nepravidelné sloveso"},
    {"náb", "náboženství"},
    {"nám", "námořnictví"},
    {"obec", "obecně"},
    {"obsc", "obscénně"},
    {"odb", "odborně"},
    {"opt", "optika"},
    {"pl", "množné číslo"},
    {"polit", "politika"},
    {"potr", "potraviny"},
    {"poč", "počítače"},
    {"prav", "právo"},
    {"práv", "právo"},
    {"psych", "psychologie"},
    {"přen", "přeneseně"},
    {"sex", "sexualita"},
    {"sg.", "jednotné číslo"},
    {"skot", "skotsky"},
    {"slang", "slangově"},
    {"spol", "sociologie"},
    {"sport", "sport"},
    {"stav", "stavebnictví"},
    {"tech", "technika"},
    {"text", "textilnictví"},
    {"typogr", "typografie"},
    {"uk", "britsky"},
    {"voj", "vojenství"},
    {"voj.", "vojenství"},
    {"vulg", "vulgárně"},
    {"zast", "zastarale"},
    {"zem", "zeměpis"},
    {"zeměděl", "zemědělství"},
    {"zeměp", "zeměpis"},
    {"zoo", "zoologie"},
    {"zoo.", "zoologie"},
    {"zool", "zoologie"},
    {"zool.", "zoologie"},
    {"žel", "železnice"},
    {"žert", "žertovně"},
};

} // namespace

// This is a linear scan for the first exact, case-sensitive match. "hud" gives "hudba", while
// "Hud" or an unlisted "xyz" comes back unchanged. Spelling variants such as "zool" and "zool."
// must each be listed, since no trimming or lowercasing is done.
std::string DomainLabel(std::string_view code) {
    const auto it = std::find_if(std::begin(kDomains), std::end(kDomains),
                                 [&](const DomainCode& d) { return d.code == code; });
    // The label or the unknown code is copied into a std::string, so the result does not depend on
    // the caller's view outliving the call.
    return std::string(it != std::end(kDomains) ? it->label : code);
}

} // namespace dict
