// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// A Hunspell dictionary that cannot finish loading until the test lets it:
// the stemmer's loading hook waits for Release() before it loads this
// dictionary's files (links to the real ones). A test can thus look words up
// while Hunspell is loading, for as long as it likes, without relying on
// timing. One held dictionary at a time.
//
// Call Release() before anything can end the test early: a dictionary still
// loading this one cannot be destroyed.

#include <string>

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
};

} // namespace dict_test
