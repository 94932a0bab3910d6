// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The Czech reverse index: built, cached, reused, and rebuilt when the cache
// is stale, damaged, cut short or cannot be written.
#include "ReverseIndex.h"
#include "TestDictionary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>

using namespace dict;
using namespace dict_test;

namespace {

class ReverseCache : public ::testing::Test {
protected:
    ReverseCache() : paths(WriteTestDictionary(dir.path())), cache(dir.path() + "/cache/sub") {}

    Result<ReverseIndex> Load() {
        Result<DictdIndex> index = DictdIndex::Open(paths.englishCzechIndex);
        Result<DictZip> text = DictZip::Open(paths.englishCzechText);
        EXPECT_TRUE(index && text);
        return ReverseIndex::Load(cache, *index, *text);
    }
    std::string CacheFile() const { return cache + "/" + ReverseIndex::kCacheFileName; }

    TemporaryDir dir;
    DictionaryPaths paths;
    std::string cache;
};

} // namespace

TEST_F(ReverseCache, BuiltOnceThenLoadedAndAnswersCzechWords) {
    Result<ReverseIndex> built = Load();
    ASSERT_TRUE(built) << built.error();
    EXPECT_EQ(built->origin(), CacheOrigin::Built);
    Result<ReverseIndex> loaded = Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->origin(), CacheOrigin::Cache);
    EXPECT_EQ(loaded->pairCount(), built->pairCount());

    const auto pairs = loaded->Find("žena");
    ASSERT_EQ(pairs.size(), 2u); // woman, and wife's "manželka, žena"
    EXPECT_EQ(pairs[0].english, "wife");
    EXPECT_EQ(pairs[0].partOfSpeech, PartOfSpeech::Noun);
    EXPECT_EQ(loaded->Find("ZENA").size(), 2u);
    EXPECT_EQ(loaded->Find("manželka").size(), 1u);
    EXPECT_TRUE(loaded->Find("").empty());
    EXPECT_EQ(loaded->Prefix("stud", 10), (std::vector<std::string>{"student", "studium", "studovat"}));
}

TEST_F(ReverseCache, RebuiltWhenTheDataChangesOrTheCacheIsDamaged) {
    ASSERT_TRUE(Load());
    std::vector<CacheDamage> cases = CacheDamages();
    cases.push_back({"data file newer", [&](const std::string&) {
                         struct timespec times[2] = {{0, UTIME_NOW}, {1, 0}};
                         ::utimensat(AT_FDCWD, paths.englishCzechText.c_str(), times, 0);
                     }});
    for (const CacheDamage& c : cases) {
        c.damage(CacheFile());
        Result<ReverseIndex> reverse = Load();
        ASSERT_TRUE(reverse) << c.what;
        EXPECT_NE(reverse->origin(), CacheOrigin::Cache) << c.what;
        EXPECT_EQ(reverse->Find("pes").size(), 1u) << c.what;
        std::filesystem::remove_all(CacheFile());
        ASSERT_TRUE(Load());
    }
    // No temporary file is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(cache))
        EXPECT_EQ(entry.path().filename(), ReverseIndex::kCacheFileName);
}

TEST_F(ReverseCache, AnUnwritableCacheFolderOnlyCostsTheCache) {
    // A folder that cannot be made (its parent is a file) fails for root too.
    WriteFile(dir.path() + "/plain-file", "x");
    cache = dir.path() + "/plain-file/cache";
    Result<ReverseIndex> reverse = Load();
    ASSERT_TRUE(reverse) << reverse.error();
    EXPECT_EQ(reverse->origin(), CacheOrigin::BuiltNotCached);
    EXPECT_EQ(reverse->Find("pes").size(), 1u);
}

TEST_F(ReverseCache, TwoWritersAtOnceLeaveOneWholeCacheAndNoTemporaryFiles) {
    // The dictionary page and the search field each have a dictionary: on the
    // first run both may build and write the same cache at the same moment.
    const std::string body(200000, 'x');
    const std::vector<FileStamp> sources = {{1, 2}};
    const auto write = [&] {
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(WriteCache(cache, "twice.idx", "TEST 1", sources, body), CacheOrigin::Built);
    };
    std::thread first(write);
    std::thread second(write);
    first.join();
    second.join();
    const std::optional<CacheBody> read = ReadCache(cache, "twice.idx", "TEST 1", sources);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->bytes(), body);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(cache)) {
        EXPECT_EQ(entry.path().filename(), "twice.idx");
        ++files;
    }
    EXPECT_EQ(files, 1);
}
