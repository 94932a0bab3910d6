// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// What the speaker beside a checked answer says for each kind of item.
#include "SpokenAnswer.h"

#include <gtest/gtest.h>

namespace {

// The plan as one line: "say to read | pause 500 | say I have read".
std::string Spoken(const SpeechPlan& plan) {
    // Joins the steps with " | ": a Say step is written as its text and a pause as its length in
    // milliseconds. A whole plan can then be compared as one string, and an empty plan gives an
    // empty string.
    std::string line;
    for (const SpeechStep& step : plan) {
        if (!line.empty())
            line += " | ";
        line += step.kind == SpeechStep::Kind::Say ? "say " + step.text
                                                   : "pause " + std::to_string(step.milliseconds);
    }
    return line;
}

// Sets only the fields these cases need; tenseCode defaults to 0 for exercises that do not use it.
WorkbookItem Item(Exercise exercise, const char* verb, QList<Blank> blanks, int tenseCode = 0) {
    WorkbookItem item;
    item.exercise = exercise;
    item.verb = QString::fromUtf8(verb);
    item.blanks = std::move(blanks);
    item.tenseCode = tenseCode;
    return item;
}

TEST(SpokenAnswer, TheRightAnswerInEnglishWithHomographsInTheirPhrases) {
    const Blank learnt{"Minulý čas", {"learnt", "learned"}};
    const Blank pastRead{"Minulý čas", {"read"}};
    // In these cases the pauses are 500 ms between forms and 250 ms between the alternatives of
    // one form. A one-word tense answer is read differently depending on the item's tense code, as
    // the case names tell, while a form of several words is said as it stands. Only the first
    // alternative of a tense answer is said.
    const struct {
        const char* name;
        WorkbookItem item;
        const char* spoken;
    } cases[] = {
        {"irregular forms: the infinitive, then the asked forms with their alternatives",
         Item(Exercise::IrregularForms, "learn", {learnt, {"Příčestí minulé", {"learnt", "learned"}}}),
         "say learn | pause 500 | say learnt | pause 250 | say learned | pause 500 | say learnt | "
         "pause 250 | say learned"},
        {"from Czech: the three forms, read as the forms it stands for",
         Item(Exercise::FromCzech, "read", {{"Infinitiv", {"read"}}, pastRead, {"Příčestí minulé", {"read"}}}),
         "say to read | pause 500 | say I have read | pause 500 | say I have read"},
        {"tenses: a form of several words as it stands",
         Item(Exercise::Tenses, "read", {{"Tvar", {"has been reading"}}}, 141), "say has been reading"},
        {"tenses: the past simple's one word as a past form",
         Item(Exercise::Tenses, "read", {{"Tvar", {"read"}}}, 110), "say I have read"},
        {"tenses: the present simple's one word as the verb",
         Item(Exercise::Tenses, "live", {{"Tvar", {"live"}}}, 130), "say to live"},
        {"tenses: the first of alternatives",
         Item(Exercise::Tenses, "learn", {{"Tvar", {"has learnt", "has learned"}}}, 140), "say has learnt"},
        {"tenses: no answer, nothing to say", Item(Exercise::Tenses, "work", {{"Tvar", {}}}, 130), ""},
        {"tenses: no blank, nothing to say", Item(Exercise::Tenses, "work", {}, 130), ""},
    };
    // A mismatch names its case, so a failing row can be found at once.
    for (const auto& c : cases)
        EXPECT_EQ(Spoken(SpokenAnswer(c.item)), c.spoken) << c.name;
}

} // namespace
