// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The cache of English stems: what it holds, when it is made anew, and that
// a look-up answered from it finds exactly what Hunspell itself leads to, on
// the test dictionary and on a sample of Debian's real headwords.
#include "Dictionary.h"
#include "EntryText.h"
#include "FakeVerbs.h"
#include "StemCache.h"
#include "TestDictionary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

using namespace dict;
using namespace dict_test;

namespace {

// Stems as Hunspell might give them, some of them no headword.
std::vector<std::string> FakeStems(const std::string& word) {
    static const std::map<std::string, std::vector<std::string>> stems = {
        {"studies", {"study", "studi"}}, // "studi" is no headword
        {"children", {"child"}},         // not of inflected look: never asked
    };
    const auto it = stems.find(word);
    return it == stems.end() ? std::vector<std::string>{} : it->second;
}

class StemCacheFile : public ::testing::Test {
protected:
    StemCacheFile() : paths(WriteTestDictionary(dir.path())), cache(dir.path() + "/cache/sub") {
        Result<DictdIndex> opened = DictdIndex::Open(paths.englishCzechIndex);
        EXPECT_TRUE(opened);
        index.emplace(std::move(*opened));
        sources = {index->stamp(), {1, 2}, {3, 4}};
    }
    std::string CacheFile() const { return cache + "/" + StemCache::kCacheFileName; }
    Result<StemCache> ReadOrBuild() {
        if (std::optional<StemCache> read = StemCache::Read(cache, sources))
            return std::move(*read);
        return StemCache::Build(cache, sources, *index, FakeStems);
    }

    TemporaryDir dir;
    DictionaryPaths paths;
    std::string cache;
    std::optional<DictdIndex> index;
    std::vector<FileStamp> sources;
};

// Everything a look-up returns, for comparing two look-ups.
std::string Described(const LookupOutcome& outcome) {
    std::string text;
    for (const Found& found : outcome.found)
        text += found.lemma + " [" + std::to_string(static_cast<int>(found.source)) + "] " +
                ReadableEntry(found);
    for (const std::string& error : outcome.errors)
        text += "error: " + error + "\n";
    return text + (outcome.formsPending ? "pending\n" : "");
}

} // namespace

TEST_F(StemCacheFile, HoldsTheStemsThatAreHeadwordsOfEveryInflectedLookingHeadword) {
    Result<StemCache> built = ReadOrBuild();
    ASSERT_TRUE(built) << built.error();
    EXPECT_EQ(built->origin(), CacheOrigin::Built);
    Result<StemCache> read = ReadOrBuild();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->origin(), CacheOrigin::Cache);
    // The test dictionary's headwords of inflected look: "studies" and
    // "selfemployed" (the index's spelling), the latter without stems.
    EXPECT_EQ(read->wordCount(), 2u);
    EXPECT_EQ(read->Find("studies"), (std::vector<std::string>{"study"}));
    EXPECT_EQ(read->Find("selfemployed"), (std::vector<std::string>{}));
    // Not answered: left to Hunspell.
    for (const char* word :
         {"Studies", "children", "study", "", "zebras", "studies ", "self-employed"})
        EXPECT_FALSE(read->Find(word)) << word;

    EXPECT_TRUE(LooksInflected("Studies"));
    EXPECT_TRUE(LooksInflected("walked"));
    EXPECT_FALSE(LooksInflected("is"));
    EXPECT_FALSE(LooksInflected("long entries"));
    EXPECT_FALSE(LooksInflected("music"));
}

TEST_F(StemCacheFile, MadeAnewWhenItsSourcesChangeOrItIsDamaged) {
    ASSERT_TRUE(ReadOrBuild());
    // Another index, or another version of either Hunspell file.
    for (std::size_t changed = 0; changed < sources.size(); ++changed) {
        std::vector<FileStamp> other = sources;
        other[changed].mtimeNs += 1;
        EXPECT_FALSE(StemCache::Read(cache, other)) << changed;
    }
    for (const CacheDamage& c : CacheDamages()) {
        c.damage(CacheFile());
        EXPECT_FALSE(StemCache::Read(cache, sources)) << c.what;
        Result<StemCache> rebuilt = ReadOrBuild();
        ASSERT_TRUE(rebuilt) << c.what;
        EXPECT_EQ(rebuilt->Find("studies"), (std::vector<std::string>{"study"})) << c.what;
        std::filesystem::remove_all(CacheFile());
        ASSERT_TRUE(ReadOrBuild());
    }
    // A folder that cannot be made (its parent is a file) costs only the file.
    WriteFile(dir.path() + "/plain-file", "x");
    cache = dir.path() + "/plain-file/cache";
    Result<StemCache> memoryOnly = ReadOrBuild();
    ASSERT_TRUE(memoryOnly);
    EXPECT_EQ(memoryOnly->origin(), CacheOrigin::BuiltNotCached);
    EXPECT_EQ(memoryOnly->Find("studies"), (std::vector<std::string>{"study"}));
}

TEST(StemCacheLookups, AnswerAsHunspellDoesWithoutLoadingIt) {
    if (!DebianHunspellInstalled(true, false))
        GTEST_SKIP() << "Debian's hunspell-en-us missing";
    TemporaryDir dir;
    DictionaryPaths paths = WriteTestDictionary(dir.path());
    DictionaryPaths withoutCache = paths;
    withoutCache.stemCache = false;
    Dictionary builder(paths, FakeVerbs());
    Dictionary hunspell(withoutCache, FakeVerbs());
    (void)builder.Lookup("studies"); // makes the cache
    ASSERT_TRUE(std::filesystem::exists(paths.cacheDir + "/" + StemCache::kCacheFileName));

    Dictionary cached(paths, FakeVerbs());
    const LookupOutcome studies = cached.Lookup("studies");
    EXPECT_FALSE(cached.HunspellLoaded(Language::English));
    ASSERT_EQ(studies.found.size(), 2u); // the word as typed, then its stem
    EXPECT_EQ(studies.found[1].formNote, "studies → study");
    EXPECT_EQ(studies.found[1].source, FormSource::Hunspell);
    for (const char* word :
         {"studies", "children", "went", "go", "music", "mice", "Studies", "STUDIES"})
        EXPECT_EQ(Described(cached.Lookup(word)), Described(hunspell.Lookup(word))) << word;
    // A spelling the cache does not hold went to Hunspell.
    EXPECT_TRUE(cached.HunspellLoaded(Language::English));
}

// On Debian's data: a sample of the real headwords of inflected look (and a
// few capitalised, which the cache leaves to Hunspell) find the same entries
// with the same form notes either way.
TEST(StemCacheLookups, RealHeadwordsFindTheSameEntriesAsWithHunspell) {
    TemporaryDir dir;
    const DictionaryPaths paths = DictionaryPaths::Debian(dir.path());
    DictionaryPaths withoutCache = paths;
    withoutCache.stemCache = false;
    Dictionary cached(paths, FakeVerbs());
    Dictionary hunspell(withoutCache, FakeVerbs());
    if (!cached.DataPresent() || !DebianHunspellInstalled(true, false))
        GTEST_SKIP()
            << "Debian's dict-freedict-eng-ces, dict-freedict-ces-eng or hunspell-en-us missing";
    std::vector<std::string> sample;
    std::ifstream index(paths.englishCzechIndex);
    std::string line;
    for (std::size_t n = 0; std::getline(index, line);) {
        const std::string headword = line.substr(0, line.find('\t'));
        if (LooksInflected(headword) && (sample.empty() || sample.back() != headword) &&
            ++n % 25 == 0)
            sample.push_back(headword);
    }
    ASSERT_GT(sample.size(), 500u);
    for (const char* capitalised : {"Studies", "Walked", "BETTER", "Houses"})
        sample.push_back(capitalised);
    std::size_t withForms = 0;
    for (const std::string& word : sample) {
        const LookupOutcome fromCache = cached.Lookup(word);
        EXPECT_EQ(Described(fromCache), Described(hunspell.Lookup(word))) << word;
        withForms += std::any_of(fromCache.found.begin(), fromCache.found.end(),
                                 [](const Found& f) { return f.source == FormSource::Hunspell; });
    }
    EXPECT_GT(withForms, sample.size() / 4); // the sample does reach Hunspell's forms
}
