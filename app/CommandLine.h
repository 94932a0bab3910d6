// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The few arguments the program understands before it opens its window:
// --help and --version. Brevanta takes no command line otherwise, so every
// other argument is ignored and the program starts as usual.

#include <QString>
#include <QStringList>

#include <optional>

enum class HelpLanguage { Czech, English };

// Czech when the user's first message language is Czech, English otherwise.
HelpLanguage HelpLanguageFor(const QStringList& uiLanguages);

// What the program prints for an argument it answers without starting.
struct CommandLineReply {
    QString text;
    int exitCode = 0;
};

// The reply to the arguments (those after the program name), or nothing when
// the program should start. The first of --help/-h and --version wins;
// arguments after "--" are not options.
std::optional<CommandLineReply> ReplyToCommandLine(const QStringList& arguments,
                                                   HelpLanguage language);

// Prints the reply on standard output in the user's language and returns the
// exit code, or returns nothing when the program should start. Meant to run
// first thing in main(), before the application object exists, so that
// --help works without a display.
std::optional<int> HandleCommandLine(const QStringList& arguments);
std::optional<int> HandleCommandLine(int argc, char** argv);
