// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "lookup.h"

#include <algorithm>

namespace tolvex {

namespace {

template <typename T, typename Key>
const T* BinaryFind(const T* first, std::size_t count, std::string_view word, Key key) {
    const T* last = first + count;
    const T* it = std::lower_bound(
        first, last, word, [&](const T& item, std::string_view w) { return key(item) < w; });
    return it != last && key(*it) == word ? it : nullptr;
}

} // namespace

bool Contains(const WordList& list, std::string_view word) {
    return BinaryFind(list.words, list.count, word,
                      [](const char* w) { return std::string_view(w); }) != nullptr;
}

const IrregularVerb* FindIrregular(std::string_view infinitive) {
    return BinaryFind(kIrregularVerbs, kIrregularVerbCount, infinitive,
                      [](const IrregularVerb& v) { return std::string_view(v.cells[0]); });
}

const SpecialVerb* FindSpecial(std::string_view verb) {
    return BinaryFind(kSpecialVerbs, kSpecialVerbCount, verb,
                      [](const SpecialVerb& v) { return std::string_view(v.verb); });
}

} // namespace tolvex
