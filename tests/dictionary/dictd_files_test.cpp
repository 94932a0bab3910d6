// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The dictd index and the dictzip reader over files a test writes: look-ups,
// chunk borders, and every kind of damage giving a message, not a crash;
// Hunspell's files that are no regular files.
#include "DictZip.h"
#include "DictdIndex.h"
#include "HunspellStemmer.h"
#include "TestDictionary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

using namespace dict;
using namespace dict_test;

// In dictd's base64, A–Z are 0–25, a–z 26–51, 0–9 52–61, '+' 62 and '/' 63, most significant digit
// first; e.g. "zN" is 51·64+13 = 3277. Empty input, '=', '-', nine digits and non-ASCII are
// refused.
TEST(DictdNumber, DecodesDictdsBase64AndRejectsTheRest) {
    struct Case {
        const char* digits;
        bool ok;
        std::uint64_t value;
    } cases[] = {
        {"A", true, 0},         {"B", true, 1},         {"/", true, 63},      {"BA", true, 64},
        {"zN", true, 51 * 64 + 13}, {"Bdc4", true, ((1ull * 64 + 29) * 64 + 28) * 64 + 56},
        {"", false, 0},         {"A=", false, 0},       {"-", false, 0},      {"AAAAAAAAA", false, 0},
        {"é", false, 0},
    };
    for (const Case& c : cases) {
        // Preset to 99 and checked only on success, so a failed decode may leave value as it
        // likes.
        std::uint64_t value = 99;
        EXPECT_EQ(DecodeDictdNumber(c.digits, value), c.ok) << c.digits;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.digits;
        }
    }
    // Round trip through the test's own encoder.
    for (unsigned long long v : {0ull, 1ull, 63ull, 64ull, 4095ull, 123456789ull}) {
        std::uint64_t back = 0;
        ASSERT_TRUE(DecodeDictdNumber(DictdNumber(v), back));
        EXPECT_EQ(back, v);
    }
}

// Case is folded ("GO" finds the 7 records of "go"), but a trailing space or a space in place of
// the hyphen finds nothing. The empty query and "00databaseinfo" also find nothing.
TEST(DictdIndex, FindsEveryRecordOfAHeadwordWhateverItsCaseOrPunctuation) {
    TemporaryDir dir;
    const DictionaryPaths paths = WriteTestDictionary(dir.path());
    Result<DictdIndex> index = DictdIndex::Open(paths.englishCzechIndex);
    ASSERT_TRUE(index) << index.error();
    struct Case {
        const char* query;
        std::size_t records;
    } cases[] = {{"go", 7}, {"GO", 7}, {"Go ", 0}, {"self-employed", 1}, {"Self Employed", 0},
                 {"a", 2},  {"zzz", 0}, {"", 0},   {"00databaseinfo", 0}, {"long entry", 1}};
    for (const Case& c : cases) {
        Result<std::vector<IndexRecord>> found = index->Find(c.query);
        ASSERT_TRUE(found) << c.query;
        EXPECT_EQ(found->size(), c.records) << c.query;
    }
    // Prefix returns headwords in index order, cut at the count given: "m" with 1 yields only
    // "man".
    Result<std::vector<std::string>> prefix = index->Prefix("chi", 10);
    ASSERT_TRUE(prefix);
    EXPECT_EQ(*prefix, (std::vector<std::string>{"child", "children"}));
    prefix = index->Prefix("m", 1);
    ASSERT_TRUE(prefix);
    EXPECT_EQ(*prefix, (std::vector<std::string>{"man"}));
}

// 200 lines with multi-byte UTF-8, read through chunk lengths from 1 byte to 65535, the largest a
// 16-bit chunk-length field holds. Offsets such as 63, 64 and 65 straddle the 64-byte border, and
// combinations that run past the end are skipped.
TEST(DictZip, ReadsEntriesAcrossChunkBordersForEveryChunkLength) {
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "line " + std::to_string(i) + " žluťoučký kůň\n";
    for (unsigned chunk : {1u, 7u, 64u, 1000u, 65535u}) {
        const std::string bytes = DictzipBytes(text, chunk);
        Result<DictZip> zip = DictZip::FromBytes(bytes, "test");
        ASSERT_TRUE(zip) << zip.error();
        EXPECT_EQ(zip->textSize(), text.size());
        for (std::size_t offset : {0ul, 1ul, 63ul, 64ul, 65ul, 1000ul, text.size() - 10}) {
            for (std::size_t length : {0ul, 1ul, 10ul, 130ul}) {
                if (offset + length > text.size())
                    continue;
                Result<std::string> read = zip->Read(offset, length);
                ASSERT_TRUE(read) << read.error();
                EXPECT_EQ(*read, text.substr(offset, length)) << chunk << " " << offset;
            }
        }
        Result<std::string> all = zip->ReadAll();
        ASSERT_TRUE(all);
        EXPECT_EQ(*all, text);
        // A read that runs one byte past the end fails instead of being cut short.
        EXPECT_FALSE(zip->Read(text.size() - 1, 2)) << "past the end";
        // An offset of ~0 would wrap offset+length around; the read must still fail.
        EXPECT_FALSE(zip->Read(~0ull, 1)) << "offset overflow";
    }
}

TEST(DictZip, DamagedFilesGiveACzechMessage) {
    const std::string text(5000, 'a');
    // 5000 bytes in 1000-byte chunks gives five chunks.
    const std::string good = DictzipBytes(text, 1000);
    struct Case {
        const char* what;
        std::string bytes;
        bool opens; // damage found only when a chunk is read
    } cases[] = {
        {"empty", "", false},
        {"not gzip", "hello world, this is not a gzip file", false},
        {"truncated header", good.substr(0, 15), false},
        {"truncated data", good.substr(0, good.size() - 20), false},
        {"no RA field", [&] { std::string b = good; b[3] = 0; return b; }(), false},
        {"wrong RA version", [&] { std::string b = good; b[16] = 2; return b; }(), false},
        {"zero chunk length", [&] { std::string b = good; b[18] = 0; b[19] = 0; return b; }(), false},
        {"broken chunk", [&] { std::string b = good; for (int i = 0; i < 8; ++i) b[40 + i] = '\xff'; return b; }(), true},
    };
    // Cases with opens false must fail in FromBytes with an error naming the file; a broken chunk
    // passes FromBytes and fails only when read, with "poškozený".
    for (const Case& c : cases) {
        Result<DictZip> zip = DictZip::FromBytes(c.bytes, "test.dict.dz");
        if (!c.opens) {
            ASSERT_FALSE(zip) << c.what;
            EXPECT_NE(zip.error().find("test.dict.dz"), std::string::npos) << zip.error();
            continue;
        }
        ASSERT_TRUE(zip) << c.what;
        Result<std::string> read = zip->Read(0, 10);
        ASSERT_FALSE(read) << c.what;
        EXPECT_NE(read.error().find("poškozený"), std::string::npos) << read.error();
    }
}

// A missing file, an empty file and a file with no tab fail at Open. The table's cases open but
// hold damage on or next to the "b" line, so Find("b") fails with "poškozený", and ForEach, which
// walks every line, fails too.
TEST(DictdIndex, DamagedOrMissingIndexGivesACzechMessage) {
    TemporaryDir dir;
    const std::string path = dir.path() + "/x.index";
    EXPECT_NE(DictdIndex::Open(path).error().find("neexistuje"), std::string::npos);
    WriteFile(path, "");
    EXPECT_NE(DictdIndex::Open(path).error().find("prázdný"), std::string::npos);
    WriteFile(path, "no tabs at all\n");
    EXPECT_FALSE(DictdIndex::Open(path));

    struct Case {
        const char* what;
        const char* bytes;
    } cases[] = {
        {"bad base64", "a\tA\tB\nb\tA!\tB\nc\tA\tB\n"},
        {"missing field", "a\tA\tB\nb\tA\nc\tA\tB\n"},
        {"blank line", "a\tA\tB\n\nb\tA\tB\n"},
        {"no final newline, cut in the number", "a\tA\tB\nb\tA\t"},
        {"no final newline, cut after a digit of the length", "a\tA\tB\nb\tA\tB"},
    };
    for (const Case& c : cases) {
        WriteFile(path, c.bytes);
        Result<DictdIndex> index = DictdIndex::Open(path);
        ASSERT_TRUE(index) << c.what;
        Result<std::vector<IndexRecord>> found = index->Find("b");
        ASSERT_FALSE(found) << c.what;
        EXPECT_NE(found.error().find("poškozený"), std::string::npos) << found.error();
        EXPECT_FALSE(index->ForEach([](const IndexRecord&) {})) << c.what;
    }
}

// Opening a FIFO for reading blocks until a writer appears, so the stemmer must report itself
// unavailable and answer Stems without waiting. The look-up runs under std::async with 20 s to
// finish.
TEST(HunspellStemmer, AFifoInPlaceOfItsFilesIsNotWaitedOn) {
    for (const char* fifo : {".aff", ".dic"}) {
        TemporaryDir dir;
        const std::string base = dir.path() + "/en_US";
        WriteFile(base + ".aff", "SET UTF-8\n");
        WriteFile(base + ".dic", "1\nwalk\n");
        // mkfifo fails if the path exists, so the regular file is removed first.
        std::filesystem::remove(base + fifo);
        ASSERT_EQ(::mkfifo((base + fifo).c_str(), 0600), 0);
        HunspellStemmer stemmer(base);
        EXPECT_FALSE(stemmer.Available()) << fifo;
        std::future<std::vector<std::string>> stems =
            std::async(std::launch::async, [&] { return stemmer.Stems("walked"); });
        if (stems.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << "the look-up waits on the FIFO " << fifo;
            // A writer that closes at once lets a waiting reader go (Hunspell
            // may open a file more than once).
            while (stems.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
                if (const int writer = ::open((base + fifo).c_str(), O_WRONLY | O_NONBLOCK); writer >= 0)
                    ::close(writer);
        }
        EXPECT_TRUE(stems.get().empty()) << fifo;
    }
}
