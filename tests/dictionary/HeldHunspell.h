// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// A Hunspell dictionary that cannot finish loading until the test lets it:
// its ".dic" is a FIFO that a thread fills with the real file's bytes only
// after Release(). A test can thus look words up while Hunspell is loading,
// for as long as it likes, without relying on timing.
//
// Call Release() before anything can end the test early: a dictionary still
// loading this one cannot be destroyed.

#include <atomic>
#include <string>
#include <thread>

namespace dict_test {

class HeldHunspell {
public:
    // source: a Hunspell base path, e.g. /usr/share/hunspell/cs_CZ.
    HeldHunspell(const std::string& dir, const std::string& source);
    ~HeldHunspell();
    HeldHunspell(const HeldHunspell&) = delete;
    HeldHunspell& operator=(const HeldHunspell&) = delete;

    // The base path to give the dictionary (without ".aff"/".dic").
    const std::string& basePath() const { return m_base; }
    void Release();

private:
    std::string m_base;
    std::string m_source;
    std::atomic<bool> m_stop{false};
    std::thread m_writer;
};

} // namespace dict_test
