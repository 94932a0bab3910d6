// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "PopupMenuTable.h"

namespace {

constexpr PopupItemInfo kAuxiliary[] = {
    {"TOBE1", u"To be", 0, 9},
    {"TOHAVE1", u"To have", 38, 9},
    {"TODO1", u"To do", 70, 9},
};

constexpr PopupItemInfo kModal[] = {
    {"CAN1", u"Can", 0, 9},           {"COULD1", u"Could", 35, 9},
    {"DARE1", u"Dare", 53, 9},        {"GOINGTO1", u"Going to", 73, 9},
    {"HAVETO1", u"Have to", 89, 9},   {"MAY1", u"May", 106, 9},
    {"MIGHT1", u"Might", 133, 9},     {"MUST1", u"Must", 156, 9},
    {"NEED1", u"Need", 186, 9},       {"OUGHTTO1", u"Ought to", 203, 9},
    {"SHALL1", u"Shall", 221, 9},     {"Should1", u"Should", 239, 9},
    {"Usedto1", u"Used to", 259, 9},  {"Will1", u"Will", 274, 9},
    {"Would1", u"Would", 280, 9},     {nullptr, u"", 0, -1},
    {"Summary", u"Přehled", 315, 11},
};

constexpr PopupItemInfo kVerbForms[] = {
    {"Past", u"Minulý čas", 0, 9},
    {"Present", u"Přítomný čas", 42, 9},
    {"Processing", u"Průběhový čas", 70, 9},
    {"Passive1", u"Trpný tvar", 102, 9},
    {"Particpres", u"Přítomné příčesti", 70, 9},
    {"ParticPret", u"Minulé příčestí", 102, 9},
    {"ParticPerf", u"Perfektní příčestí", 138, 9},
    {"Minulinfinitiv1", u"Minulý infinitiv", 156, 9},
    {"Conditional", u"Podmiňovací způsob", 174, 9},
    {"Passive2", u"Trpný rod", 207, 9},
    {"Gerundium", u"Gerundium", 228, 9},
};

constexpr PopupItemInfo kTenses[] = {
    {"Pluperfect", u"Předminulý", 4111, 9}, {"Perfuct", u"Minulý", 111, 9},
    {"Plupresent", u"Předpřítomný", 4000, 9}, {"Presen", u"Přítomný", 0, 9},
    {"Plufuture", u"Předbudoucí", 4220, 9},  {"Future", u"Budoucí", 220, 9},
};

constexpr PopupMenuInfo kMenus[] = {
    {"SubMenu1", 51, kAuxiliary},
    {"SubMenu2", 52, kModal},
    {"SubMenu3", 54, kVerbForms},
    {"SubMenu4", 55, kTenses},
};

} // namespace

std::span<const PopupMenuInfo> PopupMenus() {
    return kMenus;
}
