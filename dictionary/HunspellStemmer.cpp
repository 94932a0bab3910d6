// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "HunspellStemmer.h"

#include "Utf8Text.h"

#include <hunspell.hxx>

#include <algorithm>

#include <unistd.h>

namespace dict {
namespace {

// Hunspell gives up on longer words anyway; a shorter cap keeps odd input cheap.
constexpr std::size_t kMaxWordBytes = 100;

// Hunspell's constructor and destructor set up and tear down a process-wide
// table (of Unicode letters) under a plain reference count: two of them at
// the same time, on two threads, race. Stemming only reads the table.
std::mutex& LifetimeMutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace

HunspellStemmer::HunspellStemmer(std::string basePath) : m_basePath(std::move(basePath)) {}

HunspellStemmer::~HunspellStemmer() {
    const std::lock_guard<std::mutex> lock(LifetimeMutex());
    m_hunspell.reset();
}

bool HunspellStemmer::Available() const {
    return ::access((m_basePath + ".aff").c_str(), R_OK) == 0 &&
           ::access((m_basePath + ".dic").c_str(), R_OK) == 0;
}

void HunspellStemmer::Prepare() {
    std::call_once(m_loaded, [this] {
        if (Available()) {
            const std::lock_guard<std::mutex> lock(LifetimeMutex());
            m_hunspell = std::make_unique<Hunspell>((m_basePath + ".aff").c_str(),
                                                    (m_basePath + ".dic").c_str());
        }
        m_prepared.store(true, std::memory_order_release);
    });
}

std::vector<std::string> HunspellStemmer::Stems(const std::string& word) {
    std::vector<std::string> stems;
    if (word.empty() || word.size() > kMaxWordBytes || word.find(' ') != std::string::npos)
        return stems;
    Prepare();
    if (!m_hunspell)
        return stems;
    const std::string clean = SanitizeUtf8(word);
    const std::string lower = Lowercase(clean);
    for (std::string& stem : m_hunspell->stem(clean)) {
        if (Lowercase(stem) != lower && std::find(stems.begin(), stems.end(), stem) == stems.end())
            stems.push_back(std::move(stem));
    }
    return stems;
}

} // namespace dict
