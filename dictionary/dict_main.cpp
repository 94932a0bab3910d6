// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// brevanta-dict: looks up English and Czech words given as arguments or one a
// line on standard input, with the forms that lead to them.
#include "DictCli.h"
#include "TolvexApi.h"
#include "TolvexVerbSeam.h"

#include <QStandardPaths>

#include <cstdio>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const dict::DictCliOptions options = dict::ParseDictCliArguments(arguments);
    if (!options.badOption.empty()) {
        std::fprintf(stderr, "brevanta-dict: neznámá volba %s\n\n%s", options.badOption.c_str(),
                     dict::DictCliUsage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(dict::DictCliUsage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts("brevanta-dict (Brevanta) " BREVANTA_VERSION);
        return 0;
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
    return dict::RunDictCli(dictionary, options, stdin, stdout, stderr);
}
