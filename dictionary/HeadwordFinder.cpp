// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "HeadwordFinder.h"

namespace dict {

// Prefix look-ups know no verb forms: the verb library is not needed here.
HeadwordFinder::HeadwordFinder(DictionaryPaths paths) : m_dictionary(std::move(paths), VerbSeam{}) {}

HeadwordFinder::~HeadwordFinder() {
    if (m_thread.joinable())
        m_thread.join();
}

void HeadwordFinder::Open(std::function<void()> ready) {
    if (m_opening)
        return;
    m_opening = true;
    if (!m_dictionary.DataPresent())
        return;
    m_thread = std::thread([this, ready = std::move(ready)] {
        // One look-up opens everything later look-ups of headwords use: both
        // indexes and the reverse index. Damaged files leave their errors
        // there, and look-ups then find what the rest still holds.
        m_dictionary.Headwords("a", 1);
        m_ready.store(true, std::memory_order_release);
        if (ready)
            ready();
    });
}

std::vector<HeadwordHit> HeadwordFinder::Find(std::string_view prefix, std::size_t limit) {
    if (!Ready())
        return {};
    return m_dictionary.Headwords(prefix, limit).hits;
}

} // namespace dict
