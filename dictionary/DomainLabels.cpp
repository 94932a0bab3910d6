// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "DomainLabels.h"

#include <algorithm>
#include <iterator>

namespace dict {
namespace {

struct DomainCode {
    std::string_view code;
    std::string_view label;
};

// Codes as the eng-ces data uses them (with their spelling variants), sorted
// by code; each label read off the senses the code marks.
constexpr DomainCode kDomains[] = {
    {"amer", "americky"},
    {"arch", "architektura"},
    {"astr", "astronomie"},
    {"astro", "astronomie"},
    {"aut", "automobilismus"},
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
    {"fin", "finance"},
    {"fráz", "fráze"},
    {"fyz", "fyzika"},
    {"fyz.", "fyzika"},
    {"geol", "geologie"},
    {"hist", "historie"},
    {"hov", "hovorově"},
    {"hovor", "hovorově"},
    {"hud", "hudba"},
    {"id", "idiom"},
    {"idiom", "idiom"},
    {"it", "informatika"},
    {"jmen", "vlastní jméno"},
    {"jmén", "vlastní jméno"},
    {"kniž", "knižně"},
    {"knižn", "knižně"},
    {"lat", "latinsky"},
    {"let", "letectví"},
    {"lingv", "lingvistika"},
    {"lod", "lodní doprava"},
    {"mat", "matematika"},
    {"med", "medicína"},
    {"meteo", "meteorologie"},
    {"myt", "mytologie"},
    {"neobv", "neobvykle"},
    {"neprav", "nepravidelné sloveso"},
    {"náb", "náboženství"},
    {"obec", "obecně"},
    {"obsc", "obscénně"},
    {"pl", "množné číslo"},
    {"polit", "politika"},
    {"potr", "potraviny"},
    {"prav", "právo"},
    {"psych", "psychologie"},
    {"poč", "počítače"},
    {"práv", "právo"},
    {"přen", "přeneseně"},
    {"sex", "sexualita"},
    {"sg.", "jednotné číslo"},
    {"slang", "slangově"},
    {"sport", "sport"},
    {"stav", "stavebnictví"},
    {"tech", "technika"},
    {"text", "textilnictví"},
    {"voj", "vojenství"},
    {"voj.", "vojenství"},
    {"vulg", "vulgárně"},
    {"zast", "zastarale"},
    {"zem", "zeměpis"},
    {"zeměp", "zeměpis"},
    {"zeměděl", "zemědělství"},
    {"zoo", "zoologie"},
    {"zoo.", "zoologie"},
    {"zool", "zoologie"},
    {"zool.", "zoologie"},
    {"žel", "železnice"},
    {"žert", "žertovně"},
};

} // namespace

std::string DomainLabel(std::string_view code) {
    const auto it = std::find_if(std::begin(kDomains), std::end(kDomains),
                                 [&](const DomainCode& d) { return d.code == code; });
    return std::string(it != std::end(kDomains) ? it->label : code);
}

} // namespace dict
