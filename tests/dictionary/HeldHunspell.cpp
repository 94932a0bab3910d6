// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "HeldHunspell.h"

#include "HunspellStemmer.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>

namespace dict_test {
namespace {

std::mutex g_mutex;
std::condition_variable g_released;
// Holds at most one path, shared by the load hook and Release, so a second HeldHunspell replaces
// the first one's hold.
std::string g_heldBase; // empty: nothing held

void WaitWhileHeld(const std::string& basePath) {
    std::unique_lock<std::mutex> lock(g_mutex);
    // Blocks only a load of the held base path; any other path passes at once, and the predicate
    // re-checks after spurious wake-ups.
    g_released.wait(lock, [&] { return g_heldBase != basePath; });
}

} // namespace

HeldHunspell::HeldHunspell(const std::string& dir, const std::string& source)
    : m_base(dir + "/held") {
    // create_symlink throws if a link already exists, so each HeldHunspell needs a directory of
    // its own.
    std::filesystem::create_symlink(source + ".aff", m_base + ".aff");
    std::filesystem::create_symlink(source + ".dic", m_base + ".dic");
    {
        const std::lock_guard<std::mutex> lock(g_mutex);
        g_heldBase = m_base;
    }
    // The hook goes in after the held path is set, so a load started right after construction
    // already waits.
    dict::HunspellStemmer::SetLoadHook(WaitWhileHeld);
}

HeldHunspell::~HeldHunspell() {
    Release();
}

void HeldHunspell::Release() {
    {
        const std::lock_guard<std::mutex> lock(g_mutex);
        // Clears only its own hold, so a second Release, or one after another HeldHunspell took
        // over, leaves the other hold in place; notify_all then wakes every waiting load to
        // re-check.
        if (g_heldBase == m_base)
            g_heldBase.clear();
    }
    g_released.notify_all();
}

} // namespace dict_test
