// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// libFuzzer target over the readers of outside files: the first byte chooses
// the dictd index parser or the dictzip reader, the rest is the file.
#include "DictZip.h"
#include "DictdIndex.h"
#include "EntryMerger.h"
#include "RecordParser.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        const dict::DictdIndex index = dict::DictdIndex::FromBytes(bytes, "fuzz.index");
        for (const char* query : {"a", "go", "zzzz", "", "00databaseinfo", "ž"}) {
            (void)index.Find(query);
            (void)index.Prefix(query, 20);
        }
        (void)index.ForEach([](const dict::IndexRecord&) {});
    } else {
        Result<dict::DictZip> zip = dict::DictZip::FromBytes(bytes, "fuzz.dict.dz");
        if (!zip)
            return 0;
        for (std::uint64_t offset : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{100}, std::uint64_t{4000}, zip->textSize() / 2})
            if (Result<std::string> text = zip->Read(offset, 200)) {
                // Parsed and merged as a look-up would: the senses' tidying
                // runs over the text too.
                const std::vector<dict::ParsedRecord> records = {dict::ParseRecord(*text),
                                                                 dict::ParseRecord(text->substr(text->size() / 2))};
                for (const dict::Direction direction : {dict::Direction::EnglishCzech, dict::Direction::CzechEnglish})
                    (void)dict::MergeRecords(direction, records, dict::MergeHints{});
            }
        (void)zip->ReadAll();
    }
    return 0;
}
