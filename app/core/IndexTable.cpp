// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "IndexTable.h"

#include <iterator>

namespace {

// One index row as stored; Entry turns its three UTF-16 strings into QStrings, and positions are
// written without leading zeros, unlike the chapter table's "0014".
struct StoredEntry {
    const char16_t* caption;
    const char16_t* page;
    const char16_t* position;
};

// Several captions lead to the same place ("Slovesa - Průběhový čas - tvar" and "Slovesa -
// Přítomné příčestí" both give page 54, position 70), so a page and position pair does not
// identify a single entry.
constexpr StoredEntry kEntries[] = {
    {u"Podstatná jména - Rod", u"10", u"0"},
    {u"Podstatná jména - Pád", u"10", u"3500"},
    {u"Podstatná jména - Množné číslo", u"10", u"14"},
    {u"Podstatná jména - Počítatelnost", u"10", u"3522"},
    {u"Podstatná jména - Člen", u"10", u"3542"},
    {u"Přídavná jména", u"20", u"0"},
    {u"Zájmena - Osobní", u"30", u"0"},
    {u"Zájmena - Přivlastňovací", u"30", u"0"},
    {u"Zájmena - Vztažná", u"30", u"20"},
    {u"Zájmena - Tázací", u"30", u"39"},
    {u"Zájmena - Ukazovací", u"30", u"52"},
    {u"Zájmena - Neurčitá", u"30", u"64"},
    {u"Zájmena - Neurčitá složená", u"30", u"82"},
    {u"Zájmena - Zvratná", u"30", u"87"},
    {u"Číslovky - Základní", u"40", u"0"},
    {u"Číslovky - Řadové", u"40", u"18"},
    {u"Číslovky - Ostatní", u"40", u"36"},
    {u"Slovesa - Pomocná vlastní", u"51", u"0"},
    {u"Slovesa - Způsobová", u"52", u"0"},
    {u"Slovesa - Nepravidelná", u"53", u"0"},
    {u"Slovesa - Tvary", u"54", u"0"},
    {u"Slovesa - Slovesné časy", u"55", u"0"},
    {u"Slovesa - Časový graf", u"56", u"0"},
    {u"Slovesa - Časování", u"57", u"0"},
    {u"Příslovce - Dělení", u"60", u"0"},
    {u"Příslovce - Stupňování", u"60", u"25"},
    {u"Předložky", u"70", u"0"},
    {u"Spojky - Podřadicí", u"80", u"0"},
    {u"Spojky - Souřadicí", u"80", u"2500"},
    {u"Věty - Jednoduché", u"90", u"0"},
    {u"Věty - Souvětí", u"90", u"0"},
    {u"Dny v týdnu", u"100", u"0"},
    {u"Měsíce", u"100", u"15"},
    {u"Roční období", u"100", u"36"},
    {u"Jména", u"100", u"47"},
    {u"Vlastní poznámky", u"100", u"0"},
    {u"Be", u"51", u"0"},
    {u"Have", u"51", u"38"},
    {u"Do", u"51", u"70"},
    {u"Can", u"52", u"0"},
    {u"Could", u"52", u"35"},
    {u"Dare", u"52", u"53"},
    {u"Going to", u"52", u"73"},
    {u"Have to", u"52", u"89"},
    {u"May", u"52", u"106"},
    {u"Might", u"52", u"133"},
    {u"Must", u"52", u"156"},
    {u"Need", u"52", u"186"},
    {u"Ought to", u"52", u"203"},
    {u"Shall", u"52", u"221"},
    {u"Should", u"52", u"239"},
    {u"Used to", u"52", u"259"},
    {u"Will", u"52", u"274"},
    {u"Would", u"52", u"280"},
    {u"Slovesa - Způsobová - přehled", u"52", u"315"},
    {u"Slovesa - Minulý čas - tvar", u"54", u"0"},
    {u"Slovesa - Přítomný čas - tvar", u"54", u"42"},
    {u"Slovesa - Průběhový čas - tvar", u"54", u"70"},
    {u"Slovesa - Trpný rod - tvar", u"54", u"102"},
    {u"Slovesa - Přítomné příčestí", u"54", u"70"},
    {u"Slovesa - Minulé příčestí", u"54", u"102"},
    {u"Slovesa - Perfektní příčestí", u"54", u"138"},
    {u"Slovesa - Minulý infinitiv", u"54", u"156"},
    {u"Slovesa - Podmiňovací způsob", u"54", u"174"},
    {u"Slovesa - Trpný rod", u"54", u"207"},
    {u"Slovesa - Gerundium", u"54", u"228"},
    {u"Slovesa - Předminulý čas", u"55", u"4111"},
    {u"Slovesa - Minulý čas", u"55", u"111"},
    {u"Slovesa - Předpřítomný čas", u"55", u"4000"},
    {u"Slovesa - Přítomný čas", u"55", u"0"},
    {u"Slovesa - Předbudoucí čas", u"55", u"4220"},
    {u"Slovesa - Budoucí čas", u"55", u"220"},
    {u"Časté chyby", u"110", u"0"},
};

// The entries' places in kEntries, by caption in Czech alphabetical order
// (case-sensitive). Kept as data so that the program needs no collation
// tables at start; a test sorts the captions with a Czech collator and
// compares.
constexpr int kCzechOrder[] = {
    36, 39, 40, 72, 16, 15, 14, 41, 31, 38, 42, 37, 43, 34, 44, 32, 45, 46, 47, 48, 4,  2,  1,  3,  0,
    26, 5,  24, 25, 33, 49, 50, 71, 23, 22, 65, 60, 67, 55, 62, 19, 61, 63, 17, 57, 70, 66, 68, 59,
    69, 56, 21, 64, 58, 20, 18, 54, 27, 28, 51, 29, 30, 35, 52, 53, 11, 12, 6,  7,  9,  10, 8,  13,
};
// Checks only that both tables have the same length, not that kCzechOrder names each index exactly
// once.
static_assert(std::size(kCzechOrder) == std::size(kEntries));

// Converts one stored row into the public struct; SortedIndexEntries calls it afresh for every
// entry on every call.
IndexEntry Entry(const StoredEntry& e) {
    return {QString::fromUtf16(e.caption), QString::fromUtf16(e.page),
            QString::fromUtf16(e.position)};
}

} // namespace

// The list is built on the first call in a function-local static, whose initialisation C++ runs
// once even with concurrent callers; each call returns a QList copy that shares the built data
// until it is modified.
QList<IndexEntry> IndexEntries() {
    // Made once: every page's accessible name looks its title up here while
    // the window is built, before its first picture.
    static const QList<IndexEntry> entries = [] {
        QList<IndexEntry> made;
        // Reserving the full count up front keeps the appends from reallocating.
        made.reserve(std::size(kEntries));
        for (const StoredEntry& e : kEntries)
            made.append(Entry(e));
        return made;
    }();
    return entries;
}

// Unlike IndexEntries, this rebuilds and converts the whole list on every call, in the order
// kCzechOrder gives, with no locale or collator involved.
QList<IndexEntry> SortedIndexEntries() {
    QList<IndexEntry> entries;
    entries.reserve(std::size(kCzechOrder));
    // Each value is an index into kEntries: the list opens with 36 "Be", 39 "Can", 40 "Could" and
    // then 72 "Časté chyby", since C sorts before Č.
    for (int i : kCzechOrder)
        entries.append(Entry(kEntries[i]));
    return entries;
}
