// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "ChapterCatalogue.h"

#include <array>
#include <span>

namespace {

// One stored chapter with every field kept as UTF-16 text; LookupChapter turns only the image
// field into a number and leaves the rest as strings, so position codes keep their leading zeros
// ("0014").
struct StoredChapter {
    const char16_t* caption;
    const char16_t* position;
    const char16_t* image;
    const char16_t* menu;
};

constexpr StoredChapter kNouns[] = {
    {u"Rod", u"0000", u"9", u"0"},
    {u"Pád", u"3500", u"9", u"0"},
    {u"Množné číslo", u"0014", u"9", u"0"},
    {u"Počítatelnost", u"3522", u"9", u"0"},
    {u"Člen", u"3542", u"9", u"0"},
};

constexpr StoredChapter kPronouns[] = {
    {u"Osobní", u"0000", u"9", u"0"},
    {u"Přivlastňovací", u"0000", u"9", u"0"},
    {u"Vztažná", u"0020", u"9", u"0"},
    {u"Tázací", u"0039", u"9", u"0"},
    {u"Ukazovací", u"0052", u"9", u"0"},
    {u"Neurčitá", u"0064", u"9", u"0"},
    {u"Neurčitá složená", u"0082", u"9", u"0"},
    {u"Zvratná", u"0087", u"9", u"0"},
};

constexpr StoredChapter kNumerals[] = {
    {u"Základní", u"0000", u"9", u"0"},
    {u"Řadové", u"0018", u"9", u"0"},
    {u"Ostatní", u"0036", u"9", u"0"},
};

// Menu codes here are the verb page code times ten plus a menu number: "511" is page 51 with menu
// 1, while "570" is page 57 with menu 0, that is no menu.
constexpr StoredChapter kVerbs[] = {
    {u"Pomocná vlastní", u"0000", u"0", u"511"},
    {u"Způsobová", u"0000", u"0", u"522"},
    {u"Nepravidelná", u"0000", u"9", u"530"},
    {u"Tvary", u"0000", u"0", u"543"},
    {u"Slovesné časy", u"0000", u"0", u"554"},
    {u"Časový graf", u"0000", u"9", u"560"},
    {u"Časování", u"0000", u"13", u"570"},
};

constexpr StoredChapter kAdverbs[] = {
    {u"Dělení", u"0000", u"9", u"0"},
    {u"Stupňování", u"0025", u"9", u"0"},
};

constexpr StoredChapter kConjunctions[] = {
    {u"Podřadicí", u"0000", u"9", u"0"},
    {u"Souřadicí", u"2500", u"9", u"0"},
};

constexpr StoredChapter kSentences[] = {
    {u"Jednoduché", u"0000", u"9", u"0"},
    {u"Souvětí", u"0000", u"9", u"0"},
};

constexpr StoredChapter kMiscellaneous[] = {
    {u"Dny v týdnu", u"0000", u"9", u"0"},
    {u"Měsíce", u"0015", u"9", u"0"},
    {u"Roční období", u"0036", u"9", u"0"},
    {u"Jména", u"0047", u"9", u"0"},
    {u"Vlastní poznámky", u"0000", u"10", u"0"},
    // A page of its own, reached like a verb page: menu code = page * 10, no menu.
    {u"Časté chyby", u"0000", u"9", u"1100"},
};

// Indexed by topic number - 1; topics 2 and 7 have no chapters.
constexpr std::array<std::span<const StoredChapter>, 10> kTopics = {{
    kNouns,
    {},
    kPronouns,
    kNumerals,
    kVerbs,
    kAdverbs,
    {},
    kConjunctions,
    kSentences,
    kMiscellaneous,
}};

// Bounds-checked so that topic 0, 11 or a negative number yields an empty span instead of indexing
// outside kTopics; topics 2 and 7 yield their empty rows the same way.
std::span<const StoredChapter> chaptersOf(int topic) {
    if (topic < 1 || topic > int(kTopics.size()))
        return {};
    return kTopics[std::size_t(topic - 1)];
}

} // namespace

// 0 both for unknown topic numbers and for topics 2 and 7, through the empty span chaptersOf gives
// them.
int ChapterCount(int topic) {
    return int(chaptersOf(topic).size());
}

bool LookupChapter(int topic, int ordinal, ChapterRecord& record) {
    const auto chapters = chaptersOf(topic);
    // The ordinal is 1-based (ordinal 1 of topic 5 is "Pomocná vlastní"); an ordinal out of range
    // returns here, before any field of record is written.
    if (ordinal < 1 || ordinal > int(chapters.size()))
        return false;
    const StoredChapter& c = chapters[std::size_t(ordinal - 1)];
    record.caption = QString::fromUtf16(c.caption);
    record.positionCode = QString::fromUtf16(c.position);
    // Only the image index is converted to a number: "13" for Časování gives 13.
    record.imageIndex = QString::fromUtf16(c.image).toInt();
    record.menuCode = QString::fromUtf16(c.menu);
    return true;
}
