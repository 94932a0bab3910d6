// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "TestDictionary.h"

#include "Utf8Text.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace dict_test {
namespace {

// Appends the low 16 bits as two bytes, low byte first; higher bits are dropped.
void PutLe16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

// Appends the low 32 bits as two little-endian halves, low half first.
void PutLe32(std::string& out, unsigned long value) {
    PutLe16(out, value & 0xFFFF);
    PutLe16(out, (value >> 16) & 0xFFFF);
}

} // namespace

// Writes value in base 64, most significant digit first, with kDigits as the digit alphabet: 0
// gives "A", 64 gives "BA", 65 gives "BB". The do-while makes zero one digit.
std::string DictdNumber(unsigned long long value) {
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string digits;
    do {
        digits.insert(digits.begin(), kDigits[value % 64]);
        value /= 64;
    } while (value > 0);
    return digits;
}

std::string DictzipBytes(const std::string& text, unsigned chunkLength) {
    z_stream stream{};
    // Negative window bits give raw deflate with no zlib wrapper, since the gzip framing is
    // written by hand below.
    deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string data;
    std::vector<unsigned> sizes;
    std::string buffer(chunkLength * 2 + 1024, '\0');
    for (std::size_t start = 0; start < text.size(); start += chunkLength) {
        const std::size_t length = std::min<std::size_t>(chunkLength, text.size() - start);
        const bool last = start + length >= text.size();
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data() + start));
        stream.avail_in = static_cast<uInt>(length);
        std::size_t produced = 0;
        int status;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = static_cast<uInt>(buffer.size());
            // Z_FULL_FLUSH ends each chunk on a byte boundary and resets the history, so a chunk
            // can be inflated alone from its offset; the last chunk uses Z_FINISH to close the
            // stream.
            status = deflate(&stream, last ? Z_FINISH : Z_FULL_FLUSH);
            const std::size_t n = buffer.size() - stream.avail_out;
            data.append(buffer, 0, n);
            produced += n;
        } while (stream.avail_out == 0 || (last && status != Z_STREAM_END));
        // produced is this chunk's compressed size, which is listed in the extra field.
        sizes.push_back(static_cast<unsigned>(produced));
    }
    deflateEnd(&stream);

    std::string out = {'\x1f', '\x8b', '\x08', '\x04', 0, 0, 0, 0, 0, '\x03'};
    PutLe16(out, static_cast<unsigned>(10 + 2 * sizes.size()));
    out += "RA";
    PutLe16(out, static_cast<unsigned>(6 + 2 * sizes.size()));
    PutLe16(out, 1);
    // The chunk length and every chunk size are stored in 16 bits, so PutLe16 keeps only the low
    // 16 bits of any larger value.
    PutLe16(out, chunkLength);
    PutLe16(out, static_cast<unsigned>(sizes.size()));
    for (unsigned size : sizes)
        PutLe16(out, size);
    out += data;
    // The gzip trailer holds the CRC-32 and the length of the uncompressed text.
    PutLe32(out, crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
    PutLe32(out, static_cast<unsigned long>(text.size()));
    return out;
}

// Truncates any existing file, and throws if opening or writing fails.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Concatenates the record texts in the given order and writes one index line per record with its
// headword, offset and length. stable_sort orders the lines by dictd key and keeps records that
// share a key in input order, so the seven "go" entries stay as listed.
TestFiles WriteDictd(const std::string& dir, const std::string& name, const std::vector<TestRecord>& records,
                     unsigned chunkLength) {
    std::string text;
    struct Line {
        std::string key;
        std::string line;
    };
    std::vector<Line> lines;
    for (const TestRecord& record : records) {
        // The offset is taken before this record's text is appended, so it is where the record
        // starts; the first record gets offset "A".
        lines.push_back({dict::DictdKey(record.headword), record.headword + '\t' + DictdNumber(text.size()) +
                                                               '\t' + DictdNumber(record.text.size()) + '\n'});
        text += record.text;
    }
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.key < b.key; });
    std::string index;
    for (const Line& line : lines)
        index += line.line;
    TestFiles files{dir + "/" + name + ".index", dir + "/" + name + ".dict.dz"};
    WriteFile(files.index, index);
    WriteFile(files.text, DictzipBytes(text, chunkLength));
    return files;
}

// Writes an English–Czech and a Czech–English dictionary into dir and returns Debian paths rooted
// at dir/cache, with the four dictionary files pointing at the ones written here.
dict::DictionaryPaths WriteTestDictionary(const std::string& dir, unsigned chunkLength) {
    const std::vector<TestRecord> englishCzech = {
        {"00databaseinfo", "00-database-info\nA test dictionary.\n"},
        {"go", "go <n>\nudálost\n"},
        {"go", "go <n>\npokus\n"},
        {"go", "go <v>\nodjet\n"},
        {"go", "go\nodejít\n"},
        {"go", "go\njít\n"},
        {"go", "go\nchodit\n"},
        {"go", "go\njít\n"},
        {"went", "went <v>\nšel\n"},
        {"child", "child <n>\ndítě\n"},
        {"child", "child <adj>\ndětský\n"},
        {"children", "children\nděti\n"},
        {"mouse", "mouse <n>\nmyš\n"},
        {"study", "study <v>\nstudovat\n"},
        {"study", "study <n>\nstudium\n"},
        {"studies", "studies <n>\nbádání\n"},
        {"woman", "woman <n>\nžena\n"},
        {"wife", "wife <n>\nmanželka, žena\n"},
        {"buy", "buy <v>\nkoupit\n"},
        {"bought", "bought <v>\nkoupil\n"},
        {"student", "student <n>\nstudent\n"},
        {"dog", "dog <n>\npes\n"},
        {"man", "man <n>\nčlověk\n"},
        {"person", "person <n>\nosoba\n"},
        {"music", "music <n>\nhudba\n"},
        {"music", "music\n [hud] noty\n"},
        {"A", "A\nA\n"},
        {"a", "a\nneurčitý člen\n"},
        {"selfemployed", "self-employed\nsoukromý podnikatel\n"},
        {"abandon", "abandon <v>\nvzdát se\n         Note: čeho\n"},
        {"long entry", "long entry\n" + std::string(300, 'x') + "\nsecond line of a long entry\n"},
    };
    const std::vector<TestRecord> czechEnglish = {
        {"00databaseinfo", "00-database-info\nA test dictionary.\n"},
        {"žena", "žena /ʒˈena/\nwoman\n"},
        {"pes", "pes /pˈes/\ndog\n"},
        {"a", "a /ˈaː/\nand\n"},
    };
    const TestFiles en = WriteDictd(dir, "test-eng-ces", englishCzech, chunkLength);
    const TestFiles cs = WriteDictd(dir, "test-ces-eng", czechEnglish, chunkLength);
    dict::DictionaryPaths paths = dict::DictionaryPaths::Debian(dir + "/cache");
    paths.englishCzechIndex = en.index;
    paths.englishCzechText = en.text;
    paths.czechEnglishIndex = cs.index;
    paths.czechEnglishText = cs.text;
    // The mechanics of look-up on their own: the core lexicon, the frequency
    // lists and the Czech forms (whose contents grow) stay out of these
    // tests; those that check them give their own.
    static const dict::ReviewedData none = dict::ReviewedData::Parse({});
    // The pointer targets a function-local static, so it stays valid after return and is shared by
    // every call.
    paths.reviewed = &none;
    return paths;
}

// Checks that each requested language has a readable .aff and .dic at the Debian path. A language
// not asked for counts as present, so (false, false) gives true.
bool DebianHunspellInstalled(bool english, bool czech) {
    const auto installed = [](const std::string& base) {
        return ::access((base + ".aff").c_str(), R_OK) == 0 &&
               ::access((base + ".dic").c_str(), R_OK) == 0;
    };
    const dict::DictionaryPaths debian = dict::DictionaryPaths::Debian({});
    return (!english || installed(debian.englishHunspell)) &&
           (!czech || installed(debian.czechHunspell));
}

// Each entry pairs a name with an action that spoils the file at a given path in one particular
// way.
std::vector<CacheDamage> CacheDamages() {
    const auto replace = [](const std::string& path,
                            const std::function<std::string(std::string)>& change) {
        const std::string good = ReadFile(path);
        std::filesystem::remove(path);
        WriteFile(path, change(good));
    };
    return {
        {"flipped byte",
         [=](const std::string& p) {
             replace(p, [](std::string b) {
                 // Flips the lowest bit of the middle byte, e.g. byte 5 of a 10-byte file.
                 b[b.size() / 2] ^= 1;
                 return b;
             });
         }},
        {"cut short",
         [=](const std::string& p) {
             // Keeps the first third, e.g. 33 of 100 bytes.
             replace(p, [](std::string b) { return b.substr(0, b.size() / 3); });
         }},
        {"empty",
         [=](const std::string& p) { replace(p, [](std::string) { return std::string(); }); }},
        {"garbage header",
         [=](const std::string& p) {
             replace(p, [](std::string b) { return "BREVANTA x\n" + b; });
         }},
        {"a folder",
         [](const std::string& p) {
             // Replaces the file with an empty directory of the same name.
             std::filesystem::remove(p);
             std::filesystem::create_directory(p);
         }},
        {"a FIFO",
         [](const std::string& p) {
             // Replaces the file with a named pipe; an ordinary blocking open for reading waits
             // for a writer.
             std::filesystem::remove(p);
             ::mkfifo(p.c_str(), 0600);
         }},
    };
}

// mkdtemp rewrites the XXXXXX in place, hence the mutable string, and creates the directory for
// the owner only.
TemporaryDir::TemporaryDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brevanta-dict-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp");
    m_path = pattern;
}

TemporaryDir::~TemporaryDir() {
    std::error_code ignored;
    // Gives the owner full rights back first, so a directory that has lost them can still be
    // removed; the error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace dict_test
