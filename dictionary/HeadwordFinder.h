// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Headwords for a search field that must answer every key press at once:
// the dictionary is opened (its indexes mapped, the Czech reverse index
// loaded from its cache or built) on a thread of its own, and until that is
// done Find() answers nothing instead of waiting.

#include "Dictionary.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <string_view>
#include <thread>
#include <vector>

namespace dict {

class HeadwordFinder {
public:
    explicit HeadwordFinder(DictionaryPaths paths);
    // Waits for the opening thread.
    ~HeadwordFinder();
    HeadwordFinder(const HeadwordFinder&) = delete;
    HeadwordFinder& operator=(const HeadwordFinder&) = delete;

    // Starts opening the dictionary on a thread of its own; ready() runs on
    // that thread once Find() answers. Without the data files nothing is
    // opened, and Find() answers nothing for good (ready() is not called).
    // A second call does nothing.
    void Open(std::function<void()> ready);
    bool Ready() const { return m_ready.load(std::memory_order_acquire); }

    // Headwords of both directions starting with the prefix (Czech ones with
    // diacritics ignored), at most limit of each; none before Ready(). Call
    // it from one thread only.
    std::vector<HeadwordHit> Find(std::string_view prefix, std::size_t limit);

private:
    Dictionary m_dictionary;
    bool m_opening = false;
    std::atomic<bool> m_ready{false};
    std::thread m_thread;
};

} // namespace dict
