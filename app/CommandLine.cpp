// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "CommandLine.h"

#include <QByteArray>
#include <QLocale>

#include <cstdio>

#ifndef BREVANTA_VERSION
#error "BREVANTA_VERSION must be defined to the project's version"
#endif

namespace {

// Each help text is paired with its language.
struct HelpTexts {
    HelpLanguage language;
    const char16_t* text;
};

const HelpTexts kHelp[] = {
    {HelpLanguage::Czech,
     u"Použití: brevanta [--help | --version]\n"
     u"Brevanta: příručka anglické gramatiky pro česky mluvící studenty.\n"
     u"Program se ovládá v okně; jiné argumenty nepřijímá a přehlíží je.\n"
     u"\n"
     u"  -h, --help     vypíše tuto nápovědu a skončí\n"
     u"      --version  vypíše verzi programu a skončí\n"
     u"\n"
     u"Vlastní poznámky se ukládají do souboru Usertext.txt v pracovním adresáři.\n"
     u"Časování sloves z příkazové řádky: brevanta-conjugate --help\n"
     u"https://www.brevanta.cz\n"},
    {HelpLanguage::English,
     u"Usage: brevanta [--help | --version]\n"
     u"Brevanta: a reference of English grammar for Czech-speaking learners.\n"
     u"It is used through its window; it takes no other arguments and ignores them.\n"
     u"\n"
     u"  -h, --help     print this help and exit\n"
     u"      --version  print the program's version and exit\n"
     u"\n"
     u"Personal notes are kept in the file Usertext.txt in the working directory.\n"
     u"Conjugating verbs on the command line: brevanta-conjugate --help\n"
     u"https://www.brevanta.cz\n"},
};

QString HelpText(HelpLanguage language) {
    // The first entry whose language matches is used. If none matches, the first entry is used.
    for (const HelpTexts& h : kHelp) {
        if (h.language == language)
            return QString::fromUtf16(h.text);
    }
    return QString::fromUtf16(kHelp[0].text);
}

QString VersionText() {
    // The version macro is pasted into the literal at compile time. The #error above stops the
    // build when it is not defined.
    return QStringLiteral("Brevanta " BREVANTA_VERSION "\n");
}

} // namespace

HelpLanguage HelpLanguageFor(const QStringList& uiLanguages) {
    // Only the first preferred language is considered. Example: ["en-US", "cs-CZ"] gives English,
    // ["cs-CZ"] gives Czech and an empty list gives English.
    if (!uiLanguages.isEmpty() && QLocale(uiLanguages.first()).language() == QLocale::Czech)
        return HelpLanguage::Czech;
    return HelpLanguage::English;
}

std::optional<CommandLineReply> ReplyToCommandLine(const QStringList& arguments,
                                                   HelpLanguage language) {
    // Arguments are scanned left to right and the first option found decides. Example: "--version
    // --help" prints the version. Unknown arguments are skipped, and "--" stops the scan, so "--
    // --help" starts the program.
    for (const QString& a : arguments) {
        if (a == QLatin1String("--"))
            break;
        if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            return CommandLineReply{HelpText(language), 0};
        if (a == QLatin1String("--version"))
            return CommandLineReply{VersionText(), 0};
    }
    return std::nullopt;
}

std::optional<int> HandleCommandLine(const QStringList& arguments) {
    const std::optional<CommandLineReply> reply =
        ReplyToCommandLine(arguments, HelpLanguageFor(QLocale::system().uiLanguages()));
    if (!reply)
        return std::nullopt;
    // The text goes out through stdio as UTF-8, which needs no Qt application object. The flush
    // makes sure it is written before the caller exits with the returned code.
    const QByteArray bytes = reply->text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
    return reply->exitCode;
}

std::optional<int> HandleCommandLine(int argc, char** argv) {
    QStringList arguments;
    // Index 0, the program name, is skipped. The rest are decoded from the local 8-bit encoding.
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return HandleCommandLine(arguments);
}
