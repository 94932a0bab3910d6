// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The arguments the program answers before it opens its window.
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <ostream>

namespace {

enum class Expect { Start, Help, Version };

struct Case {
    const char* name;
    QStringList arguments;
    Expect expect;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class CommandLineCases : public ::testing::TestWithParam<Case> {};

// ReplyToCommandLine returns an optional: an empty one means the program goes on to start, so
// Start cases only check that nothing came back. For Help only the opening of the usage text is
// pinned, while Version compares the whole line.
TEST_P(CommandLineCases, AnswersOnlyHelpAndVersion) {
    const Case& c = GetParam();
    // English is fixed here so the expected usage prefix is known whatever language the machine
    // runs in.
    const auto reply = ReplyToCommandLine(c.arguments, HelpLanguage::English);
    switch (c.expect) {
    case Expect::Start:
        EXPECT_FALSE(reply.has_value());
        break;
    case Expect::Help:
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->exitCode, 0);
        EXPECT_TRUE(reply->text.startsWith(QLatin1String("Usage: brevanta")))
            << qPrintable(reply->text);
        break;
    case Expect::Version:
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->exitCode, 0);
        // BREVANTA_VERSION is pasted between two string literals at compile time, so it must
        // itself expand to a string literal. The expected text is "Brevanta ", then the version,
        // then one newline.
        EXPECT_EQ(reply->text, QStringLiteral("Brevanta " BREVANTA_VERSION "\n"));
        break;
    }
}

// The cases together set the rules. Only exact "--help", "-h" and "--version" are answered, so
// "--helpme" and "-version" are not. They count after other arguments, the first of them decides,
// and one that follows "--" is no option. The lambda turns each case's name into the test's name,
// so names must be unique and contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineCases,
    ::testing::Values(
        Case{"none", {}, Expect::Start},
        // The program takes no command line: anything else starts it as usual.
        Case{"file_name", {QStringLiteral("notes.txt")}, Expect::Start},
        Case{"unknown_option", {QStringLiteral("--verbose")}, Expect::Start},
        Case{
            "qt_style_option", {QStringLiteral("-style"), QStringLiteral("fusion")}, Expect::Start},
        Case{"near_miss", {QStringLiteral("--helpme"), QStringLiteral("-version")}, Expect::Start},
        Case{"long_help", {QStringLiteral("--help")}, Expect::Help},
        Case{"short_help", {QStringLiteral("-h")}, Expect::Help},
        Case{"version", {QStringLiteral("--version")}, Expect::Version},
        Case{"after_other_arguments",
             {QStringLiteral("x"), QStringLiteral("--version")},
             Expect::Version},
        Case{"first_wins_help",
             {QStringLiteral("--help"), QStringLiteral("--version")},
             Expect::Help},
        Case{"first_wins_version",
             {QStringLiteral("--version"), QStringLiteral("-h")},
             Expect::Version},
        Case{"after_double_dash", {QStringLiteral("--"), QStringLiteral("--help")}, Expect::Start}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The two languages differ in wording but must both mention both options and end in a newline, so
// the reply prints as whole lines.
TEST(CommandLine, HelpIsInTheUsersLanguage) {
    const auto czech = ReplyToCommandLine({QStringLiteral("--help")}, HelpLanguage::Czech);
    const auto english = ReplyToCommandLine({QStringLiteral("--help")}, HelpLanguage::English);
    ASSERT_TRUE(czech && english);
    EXPECT_TRUE(czech->text.startsWith(QStringLiteral("Použití: brevanta")));
    EXPECT_TRUE(czech->text.contains(QStringLiteral("vypíše verzi programu")));
    EXPECT_TRUE(english->text.contains(QStringLiteral("print the program's version")));
    // Both name both options.
    for (const auto& reply : {czech, english}) {
        EXPECT_TRUE(reply->text.contains(QLatin1String("--help")));
        EXPECT_TRUE(reply->text.contains(QLatin1String("--version")));
        EXPECT_TRUE(reply->text.endsWith(QLatin1Char('\n')));
    }
}

// Traced through the cases, only the first listed language decides. "cs", "cs-CZ" or "cs_CZ" first
// gives Czech; Czech after English, Slovak, "C" or an empty list gives English.
TEST(CommandLine, LanguageFollowsTheFirstMessageLanguage) {
    struct LanguageCase {
        QStringList uiLanguages;
        HelpLanguage expected;
    };
    const LanguageCase cases[] = {
        {{QStringLiteral("cs-CZ")}, HelpLanguage::Czech},
        {{QStringLiteral("cs")}, HelpLanguage::Czech},
        {{QStringLiteral("cs_CZ"), QStringLiteral("en")}, HelpLanguage::Czech},
        {{QStringLiteral("en-US"), QStringLiteral("cs-CZ")}, HelpLanguage::English},
        {{QStringLiteral("sk-SK")}, HelpLanguage::English},
        {{QStringLiteral("C")}, HelpLanguage::English},
        {{}, HelpLanguage::English},
    };
    for (const LanguageCase& c : cases) {
        EXPECT_EQ(HelpLanguageFor(c.uiLanguages), c.expected)
            << qPrintable(c.uiLanguages.join(QLatin1Char(',')));
    }
}

} // namespace
