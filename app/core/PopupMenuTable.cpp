// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "PopupMenuTable.h"

#include "Icon.h"

namespace {

// Each item gives a name, a caption, a position code on its menu's page and an image value; the
// positions match the index table, for example "Have" at 38 on page 51.
constexpr PopupItemInfo kAuxiliary[] = {
    {"TOBE1", u"To be", 0, Icon::Page},
    {"TOHAVE1", u"To have", 38, Icon::Page},
    {"TODO1", u"To do", 70, Icon::Page},
};

constexpr PopupItemInfo kModal[] = {
    {"CAN1", u"Can", 0, Icon::Page},           {"COULD1", u"Could", 35, 9},
    {"DARE1", u"Dare", 53, Icon::Page},        {"GOINGTO1", u"Going to", 73, 9},
    {"HAVETO1", u"Have to", 89, Icon::Page},   {"MAY1", u"May", 106, 9},
    {"MIGHT1", u"Might", 133, Icon::Page},     {"MUST1", u"Must", 156, 9},
    {"NEED1", u"Need", 186, Icon::Page},       {"OUGHTTO1", u"Ought to", 203, 9},
    {"SHALL1", u"Shall", 221, Icon::Page},     {"Should1", u"Should", 239, 9},
    {"Usedto1", u"Used to", 259, Icon::Page},  {"Will1", u"Will", 274, 9},
    {"Would1", u"Would", 280, Icon::Page},     {nullptr, u"", 0, -1},
    {"Summary", u"Přehled", 315, Icon::WrittenPage},
};

constexpr PopupItemInfo kVerbForms[] = {
    {"Past", u"Minulý čas", 0, Icon::Page},
    {"Present", u"Přítomný čas", 42, Icon::Page},
    {"Processing", u"Průběhový čas", 70, Icon::Page},
    {"Passive1", u"Trpný tvar", 102, Icon::Page},
    {"Particpres", u"Přítomné příčesti", 70, Icon::Page},
    {"ParticPret", u"Minulé příčestí", 102, Icon::Page},
    {"ParticPerf", u"Perfektní příčestí", 138, Icon::Page},
    {"Minulinfinitiv1", u"Minulý infinitiv", 156, Icon::Page},
    {"Conditional", u"Podmiňovací způsob", 174, Icon::Page},
    {"Passive2", u"Trpný rod", 207, Icon::Page},
    {"Gerundium", u"Gerundium", 228, Icon::Page},
};

// Page 55 decodes positions by the two-column rule, so 4111 means H 400, V 1110, and 220 means H
// 0, V 2200.
constexpr PopupItemInfo kTenses[] = {
    {"Pluperfect", u"Předminulý", 4111, Icon::Page}, {"Perfuct", u"Minulý", 111, 9},
    {"Plupresent", u"Předpřítomný", 4000, Icon::Page}, {"Presen", u"Přítomný", 0, 9},
    {"Plufuture", u"Předbudoucí", 4220, Icon::Page},  {"Future", u"Budoucí", 220, 9},
};

// Each menu ties a name and a verb page to its items; the chapter menu codes follow this order:
// "511" is page 51 with menu 1 (SubMenu1), and "554" is page 55 with menu 4.
constexpr PopupMenuInfo kMenus[] = {
    {"SubMenu1", 51, kAuxiliary},
    {"SubMenu2", 52, kModal},
    {"SubMenu3", 54, kVerbForms},
    {"SubMenu4", 55, kTenses},
};

} // namespace

// A span over an array with static storage, so it stays valid for the whole run.
std::span<const PopupMenuInfo> PopupMenus() {
    return kMenus;
}
