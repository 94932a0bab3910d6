#include "ReverseIndex.h"

#include "RecordParser.h"
#include "Utf8Text.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dict {
namespace {

constexpr std::string_view kMagic = "BREVANTA-REVERSE 1";
constexpr std::size_t kMaxCacheSize = 256u << 20;

// A checksum of the body, eight bytes a step (FNV-1a's constants over
// words), so that checking a cache costs little beside reading it.
std::uint64_t BodyHash(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    std::size_t pos = 0;
    for (; pos + 8 <= bytes.size(); pos += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + pos, 8);
        hash = (hash ^ word) * 1099511628211ull;
        hash ^= hash >> 29;
    }
    for (; pos < bytes.size(); ++pos)
        hash = (hash ^ static_cast<unsigned char>(bytes[pos])) * 1099511628211ull;
    return hash ^ bytes.size();
}

std::string Header(const FileStamp& index, const FileStamp& text, std::string_view body) {
    char header[200];
    std::snprintf(header, sizeof header, "%s %llu %lld %llu %lld %zu %016llx\n", kMagic.data(),
                  static_cast<unsigned long long>(index.size), static_cast<long long>(index.mtimeNs),
                  static_cast<unsigned long long>(text.size), static_cast<long long>(text.mtimeNs),
                  body.size(), static_cast<unsigned long long>(BodyHash(body)));
    return header;
}

// The Czech words a translation stands for: its parts between commas, each
// without remarks in parentheses ("za (dobu, kus)" -> "za").
std::vector<std::string> CzechKeys(const std::string& translation) {
    std::vector<std::string> keys;
    std::string current;
    int depth = 0;
    const auto flush = [&] {
        std::string key = NormalizeSpaces(current);
        while (!key.empty() && (key.back() == '.' || key.back() == '!' || key.back() == '?'))
            key.pop_back();
        if (!key.empty() && key.size() < 80 && key.find('\t') == std::string::npos)
            keys.push_back(std::move(key));
        current.clear();
    };
    for (char c : translation) {
        if (c == '(' || c == '[')
            ++depth;
        else if (c == ')' || c == ']')
            depth = std::max(0, depth - 1);
        else if (depth == 0 && (c == ',' || c == ';'))
            flush();
        else if (depth == 0)
            current += c;
    }
    flush();
    return keys;
}

std::string_view Field(std::string_view line, int number) {
    for (int i = 0; i < number; ++i) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            return {};
        line = line.substr(tab + 1);
    }
    return line.substr(0, line.find('\t'));
}

// Writes the cache beside its final name and renames it into place, so that
// a reader sees the old file or the whole new one.
bool WriteAtomically(const std::string& dir, const std::string& name, std::string_view header,
                     std::string_view body) {
    std::string path;
    for (std::size_t pos = 1; pos <= dir.size(); ++pos) { // mkdir -p
        if (pos == dir.size() || dir[pos] == '/') {
            path = dir.substr(0, pos);
            if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
                return false;
        }
    }
    const std::string final = dir + "/" + name;
    const std::string temporary = final + ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = true;
    for (std::string_view part : {header, body}) {
        while (ok && !part.empty()) {
            const ssize_t n = ::write(fd, part.data(), part.size());
            if (n < 0 && errno == EINTR)
                continue;
            ok = n > 0;
            if (ok)
                part.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), final.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

// The body of a cache file that matches the data files, or nothing.
bool ReadCache(const std::string& path, const FileStamp& index, const FileStamp& text, std::string& body) {
    Result<std::string> file = ReadWholeFile(path, kMaxCacheSize);
    if (!file)
        return false;
    const std::size_t newline = file->find('\n');
    if (newline == std::string::npos)
        return false;
    const std::string_view bodyView = std::string_view(*file).substr(newline + 1);
    if (std::string_view(*file).substr(0, newline + 1) != Header(index, text, bodyView))
        return false;
    file->erase(0, newline + 1);
    body = std::move(*file);
    return true;
}

} // namespace

Result<std::string> ReverseIndex::BuildBody(DictdIndex& index, DictZip& text) {
    Result<std::string> all = text.ReadAll();
    if (!all)
        return Failure{all.error()};
    std::vector<std::string> lines;
    lines.reserve(200000);
    bool outside = false;
    Result<Done> walked = index.ForEach([&](const IndexRecord& r) {
        if (r.offset > all->size() || r.length > all->size() - r.offset) {
            outside = true;
            return;
        }
        const ParsedRecord record =
            ParseRecord(std::string_view(*all).substr(r.offset, r.length));
        if (record.headword.empty() || record.headword.find('\t') != std::string::npos)
            return;
        const std::string pos = std::to_string(static_cast<int>(record.partOfSpeech));
        for (const Sense& sense : record.senses) {
            for (const std::string& czech : CzechKeys(sense.text)) {
                std::string line = LooseKey(czech);
                line += '\t';
                line += czech;
                line += '\t';
                line += record.headword;
                line += '\t';
                line += pos;
                lines.push_back(std::move(line));
            }
        }
    });
    if (!walked)
        return Failure{walked.error()};
    if (outside)
        return Failure{std::string("Rejstřík anglicko-českého slovníku ukazuje za konec textu slovníku.")};
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    std::string body;
    std::size_t total = 0;
    for (const std::string& line : lines)
        total += line.size() + 1;
    body.reserve(total);
    for (const std::string& line : lines) {
        body += line;
        body += '\n';
    }
    return body;
}

Result<ReverseIndex> ReverseIndex::Load(const std::string& cacheDir, DictdIndex& index, DictZip& text) {
    ReverseIndex reverse;
    const std::string path = cacheDir + "/" + kCacheFileName;
    if (!cacheDir.empty() && ReadCache(path, index.stamp(), text.stamp(), reverse.m_body)) {
        reverse.m_origin = ReverseOrigin::Cache;
    } else {
        Result<std::string> body = BuildBody(index, text);
        if (!body)
            return Failure{body.error()};
        reverse.m_body = std::move(*body);
        const bool cached = !cacheDir.empty() &&
                            WriteAtomically(cacheDir, kCacheFileName,
                                            Header(index.stamp(), text.stamp(), reverse.m_body),
                                            reverse.m_body);
        reverse.m_origin = cached ? ReverseOrigin::Built : ReverseOrigin::BuiltNotCached;
    }
    reverse.m_lineCount = static_cast<std::size_t>(std::count(reverse.m_body.begin(), reverse.m_body.end(), '\n'));
    return reverse;
}

std::size_t ReverseIndex::LowerBound(std::string_view looseKey) const {
    const std::string_view body = m_body;
    std::size_t lo = 0;
    std::size_t hi = body.size();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        std::size_t start = lo;
        if (mid > lo) {
            const std::size_t back = body.rfind('\n', mid - 1);
            if (back != std::string_view::npos && back + 1 > lo)
                start = back + 1;
        }
        const std::size_t end = body.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? body.size() : end + 1;
        if (Field(body.substr(start, next - start), 0) < looseKey)
            lo = next;
        else
            hi = start;
    }
    return lo;
}

std::vector<ReversePair> ReverseIndex::Find(std::string_view czech) const {
    const std::string key = LooseKey(NormalizeSpaces(czech));
    const std::string exact = Lowercase(NormalizeSpaces(czech));
    std::vector<ReversePair> exactPairs;
    std::vector<ReversePair> loosePairs;
    if (key.empty())
        return exactPairs;
    const std::string_view body = m_body;
    for (std::size_t pos = LowerBound(key); pos < body.size();) {
        const std::size_t end = body.find('\n', pos);
        const std::string_view line = body.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? body.size() : end + 1;
        if (Field(line, 0) != key)
            break;
        ReversePair pair{std::string(Field(line, 1)), std::string(Field(line, 2)), PartOfSpeech::Unmarked};
        int pos10 = 0;
        const std::string_view number = Field(line, 3);
        std::from_chars(number.data(), number.data() + number.size(), pos10);
        if (pos10 >= 0 && pos10 <= static_cast<int>(PartOfSpeech::Unmarked))
            pair.partOfSpeech = static_cast<PartOfSpeech>(pos10);
        (Lowercase(pair.czech) == exact ? exactPairs : loosePairs).push_back(std::move(pair));
    }
    return exactPairs.empty() ? loosePairs : exactPairs;
}

std::vector<std::string> ReverseIndex::Prefix(std::string_view prefix, std::size_t limit) const {
    const std::string key = LooseKey(NormalizeSpaces(prefix));
    std::vector<std::string> found;
    if (key.empty())
        return found;
    const std::string_view body = m_body;
    for (std::size_t pos = LowerBound(key); pos < body.size() && found.size() < limit;) {
        const std::size_t end = body.find('\n', pos);
        const std::string_view line = body.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? body.size() : end + 1;
        if (!Field(line, 0).starts_with(key))
            break;
        const std::string czech(Field(line, 1));
        if (std::find(found.begin(), found.end(), czech) == found.end())
            found.push_back(czech);
    }
    return found;
}

} // namespace dict
