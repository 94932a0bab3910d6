// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "DictCli.h"

#include "EntryText.h"
#include "InputLines.h"
#include "OutputFile.h"
#include "Utf8.h"
#include "Utf8Text.h"

#include <algorithm>

namespace dict {
namespace {

// Each message follows a place prefix ("argument 2: " or a line number) given by refuse.
constexpr const char* kNul = "obsahuje nulový bajt; řádek je vynechán";
constexpr const char* kNotUtf8 = "není platné UTF-8; vynecháno";
constexpr const char* kTooLong = "je delší než 255 znaků; vynecháno";

} // namespace

DictCliOptions ParseDictCliArguments(const std::vector<std::string>& arguments) {
    DictCliOptions options;
    bool onlyWords = false;
    for (const std::string& argument : arguments) {
        // Every argument after "--", an empty one, "-" and anything not starting with '-' is a
        // word; of unknown options only the first is kept.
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
           "  --version  verze programu\n"
           "\n"
           "Řádek s nulovým bajtem, neplatným UTF-8 nebo delší než 255 znaků ohlásí\n"
           "na standardní chybový výstup a vynechá.\n"
           "Návratový kód: 0 všechna slova nalezena, 1 slovo nenalezeno nebo vynecháno,\n"
           "chybějící data nebo chyba čtení či zápisu, 2 neznámá volba.\n";
}

int RunDictCli(Dictionary& dictionary, const DictCliOptions& options, int in, int out,
               std::FILE* err) {
    // Each message is flushed at once, so it appears in order with the answers.
    const auto say = [err](const std::string& message) {
        std::fprintf(err, "brevanta-dict: %s\n", message.c_str());
        std::fflush(err);
    };
    // Without data nothing is written to out, and the status is 1.
    if (!dictionary.DataPresent()) {
        say(Dictionary::MissingDataMessage());
        return 1;
    }
    OutputFile output(out);
    std::string ioError;
    const auto check = [&ioError](const Result<Done>& written) {
        // Only the first I/O error is kept, but each failure still returns false.
        if (!written && ioError.empty())
            ioError = written.error();
        return written.ok();
    };
    // The TSV header waits in pending and goes out with the first write.
    if (options.tsv)
        output.pending() += TsvHeader();
    int status = 0;
    std::vector<std::string> reported;
    bool noticed = false;
    bool first = true;
    // Answers one word; false once the output has failed.
    const auto answer = [&](const std::string& word) {
        const LookupOutcome outcome = dictionary.Lookup(word);
        // The cache notice is shown once per run, after the first lookup that sets it.
        if (!noticed && !dictionary.CacheNotice().empty()) {
            noticed = true;
            say(dictionary.CacheNotice());
        }
        for (const std::string& error : outcome.errors) {
            // An error text is reported once, however many words bring it up.
            if (std::find(reported.begin(), reported.end(), error) != reported.end())
                continue;
            reported.push_back(error);
            if (!check(output.flush())) // what was answered before the error comes first
                return false;
            say(error);
            status = 1;
        }
        if (outcome.found.empty()) {
            if (!options.tsv) {
                // In readable form a blank line comes between answers; first tracks whether
                // anything has been printed yet. In TSV form a word not found writes nothing and
                // only sets the status.
                output.pending() += (first ? "" : "\n") + word + ": ve slovníku není\n";
                first = false;
            }
            status = 1;
        }
        for (const Found& found : outcome.found) {
            if (options.tsv) {
                output.pending() += TsvLines(found);
            } else {
                output.pending() += (first ? "" : "\n") + ReadableEntry(found);
                first = false;
            }
        }
        return check(output.written());
    };
    const auto refuse = [&](const std::string& place, const char* why) {
        say(place + why);
        status = 1;
    };

    if (!options.words.empty()) {
        for (std::size_t i = 0; i < options.words.size(); ++i) {
            // An argument with invalid UTF-8 is reported with its number from 1, and the arguments
            // after it are still answered.
            if (!Utf8::isValid(options.words[i]))
                refuse("argument " + std::to_string(i + 1) + ": ", kNotUtf8);
            else if (!answer(options.words[i]))
                break;
        }
    } else {
        // One line at a time, each answered as it comes: the answer is
        // written before the program waits for more input, so that another
        // program that sends a word and waits gets its answer.
        InputLines lines(in);
        InputLine line;
        for (;;) {
            // A failed read stores its error and ends the loop; a read of false means the input
            // has ended.
            const Result<bool> read = lines.next(line);
            if (!read) {
                if (ioError.empty())
                    ioError = read.error();
                break;
            }
            if (!*read)
                break;
            const std::string place = "řádek " + std::to_string(line.number) + ": ";
            if (line.nul)
                refuse(place, kNul);
            else if (line.invalidUtf8)
                refuse(place, kNotUtf8);
            else if (line.cut)
                refuse(place, kTooLong);
            else if (!line.blank() && !answer(NormalizeSpaces(line.text)))
                break;
            // Output is flushed when lineAtHand is false, before the next read can block.
            if (!lines.lineAtHand() && !check(output.flush()))
                break;
        }
    }
    check(output.flush());
    // An I/O error gives 1 whatever the words' status was.
    if (!ioError.empty()) {
        say(ioError);
        return 1;
    }
    return status;
}

} // namespace dict
