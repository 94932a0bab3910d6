// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The Czech reverse index: built, cached, reused, and rebuilt when the cache
// is stale, damaged, cut short or cannot be written; a cache cut short while
// in use, a folder or file others control, and what dead writers left.
#include "Dictionary.h"
#include "FakeVerbs.h"
#include "ReverseIndex.h"
#include "TestDictionary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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

TEST_F(ReverseCache, ACacheCutShortWhileInUseIsNoCrash) {
    // The first dictionary writes the caches, the second reads them; then the
    // files are cut to nothing under it (another program, or the user
    // emptying them) and it is asked again.
    paths.cacheDir = cache;
    {
        Dictionary writer(paths, FakeVerbs());
        writer.Lookup("žena");
        writer.Lookup("studies");
    }
    Dictionary dictionary(paths, FakeVerbs());
    const LookupOutcome before = dictionary.Lookup("žena");
    const LookupOutcome stemmed = dictionary.Lookup("studies");
    const std::size_t headwords = dictionary.Headwords("stud", 10).hits.size();
    std::vector<std::string> errors;
    ASSERT_EQ(dictionary.Reverse(errors)->origin(), CacheOrigin::Cache);
    for (const auto& entry : std::filesystem::directory_iterator(cache))
        ASSERT_EQ(::truncate(entry.path().c_str(), 0), 0);
    const LookupOutcome after = dictionary.Lookup("žena");
    ASSERT_EQ(after.found.size(), before.found.size());
    EXPECT_EQ(after.found[0].entry.headword, "žena");
    EXPECT_EQ(dictionary.Headwords("stud", 10).hits.size(), headwords);
    EXPECT_EQ(dictionary.Lookup("studies").found.size(), stemmed.found.size());
}

TEST_F(ReverseCache, AFolderOrFileOthersControlIsNeitherReadNorWritten) {
    // A right cache, made in a safe folder, then planted where the cases say.
    const std::string safe = dir.path() + "/safe";
    cache = safe;
    ASSERT_TRUE(Load());
    const std::string good = ReadFile(safe + "/" + ReverseIndex::kCacheFileName);
    const bool root = ::geteuid() == 0; // only root can give a file away
    struct Case {
        const char* what;
        bool folderRefused;
        std::function<void(const std::string& folder)> plant;
    } cases[] = {
        {"folder everyone may write", true,
         [&](const std::string& f) {
             std::filesystem::create_directory(f);
             ::chmod(f.c_str(), 0777);
             WriteFile(f + "/" + ReverseIndex::kCacheFileName, good);
         }},
        {"folder the group may write", true,
         [&](const std::string& f) {
             std::filesystem::create_directory(f);
             ::chmod(f.c_str(), 0770);
             WriteFile(f + "/" + ReverseIndex::kCacheFileName, good);
         }},
        {"folder that is a link to another", true,
         [&](const std::string& f) { std::filesystem::create_directory_symlink(safe, f); }},
        {"cache file that is a link", false,
         [&](const std::string& f) {
             std::filesystem::create_directory(f);
             ::chmod(f.c_str(), 0700);
             std::filesystem::create_symlink(safe + "/" + ReverseIndex::kCacheFileName,
                                             f + "/" + ReverseIndex::kCacheFileName);
         }},
        {"folder of another user", true,
         [&](const std::string& f) {
             std::filesystem::create_directory(f);
             ::chmod(f.c_str(), 0755);
             WriteFile(f + "/" + ReverseIndex::kCacheFileName, good);
             ASSERT_EQ(::chown(f.c_str(), 65534, 65534), 0);
         }},
        {"cache file of another user", false,
         [&](const std::string& f) {
             std::filesystem::create_directory(f);
             ::chmod(f.c_str(), 0700);
             WriteFile(f + "/" + ReverseIndex::kCacheFileName, good);
             ASSERT_EQ(::chown((f + "/" + ReverseIndex::kCacheFileName).c_str(), 65534, 65534), 0);
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        if (!root && std::string(c.what).find("another user") != std::string::npos)
            continue;
        cache = dir.path() + "/planted" + std::to_string(n++);
        c.plant(cache);
        const auto before = std::filesystem::last_write_time(safe + "/" + ReverseIndex::kCacheFileName);
        Result<ReverseIndex> reverse = Load();
        ASSERT_TRUE(reverse) << c.what;
        EXPECT_NE(reverse->origin(), CacheOrigin::Cache) << c.what;
        EXPECT_EQ(reverse->Find("pes").size(), 1u) << c.what;
        // The safe folder's cache, reachable through the links, is untouched
        // and nothing was added to it.
        EXPECT_EQ(ReadFile(safe + "/" + ReverseIndex::kCacheFileName), good) << c.what;
        EXPECT_EQ(std::filesystem::last_write_time(safe + "/" + ReverseIndex::kCacheFileName), before);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(safe),
                                std::filesystem::directory_iterator()),
                  1)
            << c.what;
        if (c.folderRefused) {
            EXPECT_EQ(reverse->origin(), CacheOrigin::FolderRefused) << c.what;
            EXPECT_NE(CacheFolderProblem(cache), "") << c.what;
            DictionaryPaths refused = paths;
            refused.cacheDir = cache;
            Dictionary dictionary(refused, FakeVerbs());
            dictionary.Lookup("pes");
            EXPECT_NE(dictionary.CacheNotice().find(cache), std::string::npos) << c.what;
        } else {
            // The planted file was replaced by a cache of the user's own.
            EXPECT_EQ(reverse->origin(), CacheOrigin::Built) << c.what;
            struct stat st {};
            ASSERT_EQ(::lstat((cache + "/" + ReverseIndex::kCacheFileName).c_str(), &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode)) << c.what;
            EXPECT_EQ(st.st_uid, ::geteuid()) << c.what;
        }
    }
    // The user's own folder, private or only readable to others, is used.
    for (const ::mode_t mode : {0700, 0755}) {
        cache = dir.path() + "/own" + std::to_string(mode);
        std::filesystem::create_directory(cache);
        ::chmod(cache.c_str(), mode);
        EXPECT_EQ(CacheFolderProblem(cache), "");
        ASSERT_TRUE(Load());
        EXPECT_EQ(Load()->origin(), CacheOrigin::Cache) << mode;
    }
}

TEST_F(ReverseCache, TemporaryFilesOfDeadWritersAreRemoved) {
    // A process that has ended: its number is free.
    const pid_t dead = ::fork();
    if (dead == 0)
        ::_exit(0);
    ASSERT_GT(dead, 0);
    ::waitpid(dead, nullptr, 0);
    std::filesystem::create_directories(cache);
    const std::string name = ReverseIndex::kCacheFileName;
    const std::vector<std::string> kept = {
        name + ".tmp-1-0",                           // a live process's write
        "other.idx.tmp-" + std::to_string(dead) + "-0", // not this cache's
        name + ".tmp-x-0",
    };
    for (const std::string& file : kept)
        WriteFile(cache + "/" + file, "x");
    WriteFile(cache + "/" + name + ".tmp-" + std::to_string(dead) + "-3", std::string(5000, 'x'));
    ASSERT_TRUE(Load());
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(cache))
        left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = kept;
    expected.push_back(name);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}
