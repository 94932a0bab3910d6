// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// brevanta-dict: looks up English and Czech words given as arguments or one a
// line on standard input, with the forms that lead to them.
#include "DictCli.h"
#include "OutputFile.h"
#include "TolvexApi.h"
#include "TolvexVerbSeam.h"

#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
    // Over a file-size limit a write then fails with an error that the
    // cache's writing and the output's checks handle, instead of the signal
    // ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // A closed standard input or output would be taken by the next file
    // opened (a dictionary file read as input, a cache written as output).
    const bool inputOpen = IsOpen(STDIN_FILENO);
    if (!IsOpen(STDOUT_FILENO)) {
        std::fputs("brevanta-dict: standardní výstup není otevřený\n", stderr);
        return 1;
    }
    if (!inputOpen)
        ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const dict::DictCliOptions options = dict::ParseDictCliArguments(arguments);
    if (!options.badOption.empty()) {
        std::fprintf(stderr, "brevanta-dict: neznámá volba %s\n\n%s", options.badOption.c_str(),
                     dict::DictCliUsage().c_str());
        return 2;
    }
    if (options.help || options.version) {
        OutputFile out(STDOUT_FILENO);
        out.pending() =
            options.help ? dict::DictCliUsage() : "brevanta-dict (Brevanta) " BREVANTA_VERSION "\n";
        const Result<Done> written = out.close();
        if (!written)
            std::fprintf(stderr, "brevanta-dict: %s\n", written.error().c_str());
        return written ? 0 : 1;
    }
    if (!inputOpen && options.words.empty()) {
        std::fputs("brevanta-dict: standardní vstup není otevřený\n", stderr);
        return 1;
    }
    // Without the verb library the dictionary still works; verb forms are
    // then left to Hunspell.
    dict::VerbSeam verbs;
    const QString bindError = BindTolvex(ExecutableDir());
    if (bindError.isEmpty())
        verbs = TolvexVerbSeam(LoadedFindBaseVerb());
    else
        std::fprintf(stderr, "brevanta-dict: %s\n", bindError.toUtf8().constData());
    // The window's cache folder (CacheLocation of the application "brevanta").
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                          QStringLiteral("/brevanta");
    dict::Dictionary dictionary(dict::DictionaryPaths::Debian(cache.toStdString()), std::move(verbs));
    const int status = dict::RunDictCli(dictionary, options, STDIN_FILENO, STDOUT_FILENO, stderr);
    // Some file systems report a failed write only when the file is closed.
    if (::close(STDOUT_FILENO) != 0 && errno != EINTR) {
        std::fprintf(stderr, "brevanta-dict: výstup nelze zapsat: %s\n", std::strerror(errno));
        return 1;
    }
    return status;
}
