// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Writes small dictd dictionaries for the tests: an ".index" sorted as dictfmt
// sorts it and a ".dict.dz" with a chosen chunk length, so that entries can
// be placed across chunk borders.

#include "Dictionary.h"

#include <functional>
#include <string>
#include <vector>

namespace dict_test {

struct TestRecord {
    std::string headword; // the index's spelling
    std::string text;     // the record as stored, with its first line
};

struct TestFiles {
    std::string index;
    std::string text;
};

// Writes dir/name.index and dir/name.dict.dz; records keep their order in
// the text, the index is sorted.
TestFiles WriteDictd(const std::string& dir, const std::string& name, const std::vector<TestRecord>& records,
                     unsigned chunkLength);

// The bytes of a dictzip file holding text.
std::string DictzipBytes(const std::string& text, unsigned chunkLength);

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

// dictd's base64 digits of a number.
std::string DictdNumber(unsigned long long value);

// Whether Debian's Hunspell dictionaries are installed (both files of each).
bool DebianHunspellInstalled(bool english, bool czech);

// Both directions of a small test dictionary in dir (Hunspell from Debian
// when installed); the records cover the form-finding tables. No reviewed
// data (DictionaryPaths::reviewed is empty).
dict::DictionaryPaths WriteTestDictionary(const std::string& dir, unsigned chunkLength = 64);

// The ways a cache file is found damaged: a flipped byte, cut short (killed
// mid-write), empty, a header of garbage, a folder or a FIFO in its place.
struct CacheDamage {
    const char* what;
    std::function<void(const std::string& path)> damage;
};
std::vector<CacheDamage> CacheDamages();

// A fresh temporary folder, removed by the caller's TemporaryDir.
class TemporaryDir {
public:
    TemporaryDir();
    ~TemporaryDir();
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace dict_test
