// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "DictCli.h"

#include "EntryText.h"
#include "Utf8Text.h"

#include <algorithm>

namespace dict {
namespace {

class Output {
public:
    explicit Output(std::FILE* file) : m_file(file) { m_pending.reserve(kFlushAt + 4096); }
    ~Output() { Flush(); }
    void Write(const std::string& text) {
        m_pending += text;
        if (m_pending.size() > kFlushAt)
            Flush();
    }
    void Flush() {
        std::fwrite(m_pending.data(), 1, m_pending.size(), m_file);
        m_pending.clear();
    }

private:
    static constexpr std::size_t kFlushAt = 32 * 1024;
    std::FILE* m_file;
    std::string m_pending;
};

std::string ReadAll(std::FILE* in) {
    std::string all;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        all.append(buffer, n);
    return all;
}

} // namespace

DictCliOptions ParseDictCliArguments(const std::vector<std::string>& arguments) {
    DictCliOptions options;
    bool onlyWords = false;
    for (const std::string& argument : arguments) {
        if (onlyWords || argument.empty() || argument[0] != '-' || argument == "-")
            options.words.push_back(argument);
        else if (argument == "--")
            onlyWords = true;
        else if (argument == "--tsv")
            options.tsv = true;
        else if (argument == "--help" || argument == "-h")
            options.help = true;
        else if (argument == "--version")
            options.version = true;
        else if (options.badOption.empty())
            options.badOption = argument;
    }
    return options;
}

std::string DictCliUsage() {
    return "Použití: brevanta-dict [--tsv] SLOVO…\n"
           "        brevanta-dict [--tsv] < slova.txt\n"
           "\n"
           "Přeloží anglická slova do češtiny a česká do angličtiny (směr určí slovo).\n"
           "Najde i tvary: went → go, children → child, ženami → žena.\n"
           "Bez slov čte jedno slovo na řádek ze standardního vstupu.\n"
           "\n"
           "  --tsv      řádky: dotaz, základní tvar, směr, heslo, překlad (oddělené tabulátorem)\n"
           "  --help     tato nápověda\n"
           "  --version  verze programu\n";
}

int RunDictCli(Dictionary& dictionary, const DictCliOptions& options, std::FILE* in, std::FILE* out,
               std::FILE* err) {
    if (!dictionary.DataPresent()) {
        std::fprintf(err, "brevanta-dict: %s\n", Dictionary::MissingDataMessage().c_str());
        return 1;
    }
    std::vector<std::string> words = options.words;
    if (words.empty()) {
        const std::string input = ReadAll(in);
        for (std::size_t start = 0; start < input.size();) {
            std::size_t end = input.find('\n', start);
            if (end == std::string::npos)
                end = input.size();
            std::string line = NormalizeSpaces(input.substr(start, end - start));
            if (!line.empty())
                words.push_back(std::move(line));
            start = end + 1;
        }
    }
    Output output(out);
    if (options.tsv)
        output.Write(TsvHeader());
    int status = 0;
    std::vector<std::string> reported;
    bool first = true;
    for (const std::string& word : words) {
        const LookupOutcome outcome = dictionary.Lookup(word);
        for (const std::string& error : outcome.errors) {
            if (std::find(reported.begin(), reported.end(), error) != reported.end())
                continue;
            reported.push_back(error);
            output.Flush();
            std::fprintf(err, "brevanta-dict: %s\n", error.c_str());
            status = 1;
        }
        if (outcome.found.empty()) {
            if (!options.tsv) {
                output.Write((first ? "" : "\n") + word + ": ve slovníku není\n");
                first = false;
            }
            status = 1;
            continue;
        }
        for (const Found& found : outcome.found) {
            if (options.tsv) {
                output.Write(TsvLines(found));
            } else {
                output.Write((first ? "" : "\n") + ReadableEntry(found));
                first = false;
            }
        }
    }
    output.Flush();
    std::fflush(err);
    return status;
}

} // namespace dict
