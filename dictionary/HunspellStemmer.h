// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Hunspell's stemming for one language, loaded on first use (loading Debian's
// Czech dictionary takes the better part of a second, so nothing loads it
// before a look-up needs it, and Prepare() can do it ahead on another thread).

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class Hunspell;

namespace dict {

class HunspellStemmer {
public:
    // Paths without the ".aff"/".dic" ending, e.g. /usr/share/hunspell/cs_CZ.
    explicit HunspellStemmer(std::string basePath);
    ~HunspellStemmer();
    HunspellStemmer(const HunspellStemmer&) = delete;
    HunspellStemmer& operator=(const HunspellStemmer&) = delete;

    // Whether both files are there and readable regular files (without
    // loading them); a FIFO or a device is not used.
    bool Available() const;
    // Loads the dictionary if it is not loaded yet; safe from any thread (a
    // second caller waits for the first).
    void Prepare();
    // Whether Prepare() has finished, so that Stems() neither loads nor waits.
    bool Prepared() const { return m_prepared.load(std::memory_order_acquire); }
    // The stems of a word other than the word itself, Hunspell's order; empty
    // when the dictionary is missing.
    std::vector<std::string> Stems(const std::string& word);

    // Called on the loading thread with the base path just before a
    // dictionary is loaded; null (the default) for none. Lets a test hold a
    // loading for as long as it needs, without timing.
    using LoadHook = void (*)(const std::string& basePath);
    static void SetLoadHook(LoadHook hook);

private:
    std::string m_basePath;
    std::once_flag m_loaded;
    std::unique_ptr<Hunspell> m_hunspell;
    std::atomic<bool> m_prepared{false};
};

} // namespace dict
