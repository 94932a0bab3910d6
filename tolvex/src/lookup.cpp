// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "lookup.h"

namespace tolvex {

namespace {

// Byte order of a zero-terminated entry against a word, like std::string_view's
// compare but without measuring the entry first: a binary search compares
// with a dozen entries, and nearly all of them differ in the first letter or
// two. Negative, zero or positive.
int Compare(const char* entry, std::string_view word) {
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto e = static_cast<unsigned char>(entry[i]);
        const auto w = static_cast<unsigned char>(word[i]);
        if (e == 0)
            return -1; // the entry ended first: it is a start of the word
        if (e != w)
            return e < w ? -1 : 1;
    }
    return entry[word.size()] == '\0' ? 0 : 1;
}

// The first entry equal to the word (two verbs written alike are two
// entries, and the first one is the verb), or nullptr.
template <typename T, typename Key>
const T* BinaryFind(const T* first, std::size_t count, std::string_view word, Key key) {
    const T* const last = first + count;
    while (count > 0) { // lower bound
        const std::size_t half = count / 2;
        if (Compare(key(first[half]), word) < 0) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return first != last && Compare(key(*first), word) == 0 ? first : nullptr;
}

} // namespace

bool Contains(const WordList& list, std::string_view word) {
    return BinaryFind(list.offsets, list.count, word,
                      [&list](std::uint32_t offset) { return list.text + offset; }) != nullptr;
}

const IrregularVerb* FindIrregular(std::string_view infinitive) {
    return BinaryFind(kIrregularVerbs, kIrregularVerbCount, infinitive,
                      [](const IrregularVerb& v) { return v.cells[0]; });
}

const SpecialVerb* FindSpecial(std::string_view verb) {
    return BinaryFind(kSpecialVerbs, kSpecialVerbCount, verb,
                      [](const SpecialVerb& v) { return v.verb; });
}

} // namespace tolvex
