// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The forms the library gives for what a learner types: irregular, derived,
// look-alikes, every spelling rule of regular verbs, phrasal verbs, capitals
// and blanks, the tenses and the modal verbs.
#include "tolvex_test_support.h"

#include <gtest/gtest.h>

#include <string>

using namespace tolvex_test;

namespace {

// One row per verb as a learner types it, with the four texts the library must give for it. Where
// two forms are accepted they are joined by "/" in a fixed order. For example "be" has the present
// "am|is/are", with first person before the bar and the third-person forms after it.
struct FormsCase {
    const char* verb;
    const char* past;
    const char* participle;
    const char* ing;
    const char* present; // first|second
};

// Google Test calls this overload for the parameter, so a failing row is labelled by the typed
// verb alone, e.g. "go", instead of a dump of the struct's bytes.
void PrintTo(const FormsCase& c, std::ostream* os) {
    *os << '"' << c.verb << '"';
}

// An empty fixture, so both TEST_P bodies below run once for every row of every
// INSTANTIATE_TEST_SUITE_P that names Forms.
class Forms : public testing::TestWithParam<FormsCase> {};

// Each text is compared exactly, so the order of alternatives matters as well: "learned/learnt"
// for "learn" would fail although both forms are there.
TEST_P(Forms, AreThoseOfAnEnglishGrammar) {
    const FormsCase& c = GetParam();
    EXPECT_EQ(Past(c.verb), c.past);
    EXPECT_EQ(Participle(c.verb), c.participle);
    EXPECT_EQ(Ing(c.verb), c.ing);
    EXPECT_EQ(Present(c.verb), c.present);
}

// Regular verbs come in one text from the regular operations, with an
// American alternative after "/".
TEST_P(Forms, RegularOperationsGiveTheSameForms) {
    // This runs over every Forms row, irregular and derived ones included. The regular operations
    // must therefore give for "go" the same "went" that Past gives, not "goed".
    const FormsCase& c = GetParam();
    // One out-pointer serves all three calls, and each check reads it right after the call that
    // filled it.
    const char* f = nullptr;
    GetRegularPast(c.verb, &f);
    EXPECT_EQ(Str(f), c.past);
    GetRegularPastParticiple(c.verb, &f);
    EXPECT_EQ(Str(f), c.participle);
    GetRegularPresentParticiple(c.verb, &f);
    EXPECT_EQ(Str(f), c.ing);
}

// Verbs with two accepted forms list both, e.g. "get" gives participle "got/gotten". "lie" pairs
// "lay/lied" and "lain/lied". Rows such as "begin" to "beginning" and "cut" to "cutting" show that
// the -ing form of an irregular verb still doubles its last consonant.
INSTANTIATE_TEST_SUITE_P(
    Irregular, Forms,
    testing::Values(
        FormsCase{"go", "went", "gone", "going", "go|goes"},
        FormsCase{"take", "took", "taken", "taking", "take|takes"},
        FormsCase{"be", "was/were", "been", "being", "am|is/are"},
        FormsCase{"have", "had", "had", "having", "have|has"},
        FormsCase{"do", "did", "done", "doing", "do|does"},
        FormsCase{"learn", "learnt/learned", "learnt/learned", "learning", "learn|learns"},
        FormsCase{"get", "got", "got/gotten", "getting", "get|gets"},
        FormsCase{"dream", "dreamt/dreamed", "dreamt/dreamed", "dreaming", "dream|dreams"},
        FormsCase{"hang", "hung/hanged", "hung/hanged", "hanging", "hang|hangs"},
        FormsCase{"lie", "lay/lied", "lain/lied", "lying", "lie|lies"},
        FormsCase{"begin", "began", "begun", "beginning", "begin|begins"},
        FormsCase{"cut", "cut", "cut", "cutting", "cut|cuts"},
        FormsCase{"write", "wrote", "written", "writing", "write|writes"},
        FormsCase{"abide", "abode/abided", "abode/abided", "abiding", "abide|abides"},
        FormsCase{"wring", "wrung", "wrung", "wringing", "wring|wrings"}));

// Derived verbs asked as a whole word: prefix + the base verb's forms.
INSTANTIATE_TEST_SUITE_P(
    Derived, Forms,
    testing::Values(
        FormsCase{"understand", "understood", "understood", "understanding",
                  "understand|understands"},
        FormsCase{"overcome", "overcame", "overcome", "overcoming", "overcome|overcomes"},
        FormsCase{"withdraw", "withdrew", "withdrawn", "withdrawing", "withdraw|withdraws"},
        FormsCase{"undo", "undid", "undone", "undoing", "undo|undoes"},
        FormsCase{"foresee", "foresaw", "foreseen", "foreseeing", "foresee|foresees"},
        FormsCase{"become", "became", "become", "becoming", "become|becomes"},
        FormsCase{"mislead", "misled", "misled", "misleading", "mislead|misleads"},
        FormsCase{"rebuild", "rebuilt", "rebuilt", "rebuilding", "rebuild|rebuilds"},
        FormsCase{"upset", "upset", "upset", "upsetting", "upset|upsets"},
        FormsCase{"misunderstand", "misunderstood", "misunderstood", "misunderstanding",
                  "misunderstand|misunderstands"},
        FormsCase{"forecast", "forecast", "forecast", "forecasting", "forecast|forecasts"}));

// Words that only look derived, and verbs whose forms are not prefix + base.
INSTANTIATE_TEST_SUITE_P(
    LookAlikes, Forms,
    testing::Values(
        FormsCase{"behave", "behaved", "behaved", "behaving", "behave|behaves"},
        FormsCase{"belie", "belied", "belied", "belying", "belie|belies"},
        FormsCase{"relay", "relayed", "relayed", "relaying", "relay|relays"},
        FormsCase{"bring", "brought", "brought", "bringing", "bring|brings"},
        FormsCase{"spring", "sprang/sprung", "sprung", "springing", "spring|springs"},
        FormsCase{"string", "strung", "strung", "stringing", "string|strings"},
        FormsCase{"swing", "swung", "swung", "swinging", "swing|swings"},
        FormsCase{"forget", "forgot", "forgotten", "forgetting", "forget|forgets"},
        FormsCase{"forbid", "forbade/forbad", "forbidden", "forbidding", "forbid|forbids"},
        FormsCase{"beget", "begot/begat", "begotten", "begetting", "beget|begets"},
        FormsCase{"arise", "arose", "arisen", "arising", "arise|arises"},
        FormsCase{"awake", "awoke", "awoken", "awaking", "awake|awakes"},
        // under + lie would give "underlied"
        FormsCase{"underlie", "underlay", "underlain", "underlying", "underlie|underlies"}));

// The doubling rows set "stop" to "stopped" against "visit" to "visited". A final l gives the
// British form first and the American one after "/" ("travel" gives "travelled/traveled"), while
// "control" and "appeal" give a single form. The last row shows that a word the library does not
// know falls back to the regular endings.
INSTANTIATE_TEST_SUITE_P(
    SpellingRules, Forms,
    testing::Values(
        // doubling after a single stressed vowel
        FormsCase{"stop", "stopped", "stopped", "stopping", "stop|stops"},
        FormsCase{"plan", "planned", "planned", "planning", "plan|plans"},
        FormsCase{"prefer", "preferred", "preferred", "preferring", "prefer|prefers"},
        FormsCase{"occur", "occurred", "occurred", "occurring", "occur|occurs"},
        FormsCase{"admit", "admitted", "admitted", "admitting", "admit|admits"},
        FormsCase{"unplug", "unplugged", "unplugged", "unplugging", "unplug|unplugs"},
        FormsCase{"quit", "quit/quitted", "quit/quitted", "quitting", "quit|quits"},
        // no doubling after an unstressed vowel or two vowels
        FormsCase{"visit", "visited", "visited", "visiting", "visit|visits"},
        FormsCase{"open", "opened", "opened", "opening", "open|opens"},
        FormsCase{"offer", "offered", "offered", "offering", "offer|offers"},
        FormsCase{"happen", "happened", "happened", "happening", "happen|happens"},
        FormsCase{"listen", "listened", "listened", "listening", "listen|listens"},
        FormsCase{"interpret", "interpreted", "interpreted", "interpreting",
                  "interpret|interprets"},
        FormsCase{"rain", "rained", "rained", "raining", "rain|rains"},
        // British l, American alternative; stressed l doubles everywhere
        FormsCase{"travel", "travelled/traveled", "travelled/traveled", "travelling/traveling",
                  "travel|travels"},
        FormsCase{"cancel", "cancelled/canceled", "cancelled/canceled", "cancelling/canceling",
                  "cancel|cancels"},
        FormsCase{"equal", "equalled/equaled", "equalled/equaled", "equalling/equaling",
                  "equal|equals"},
        FormsCase{"dial", "dialled/dialed", "dialled/dialed", "dialling/dialing", "dial|dials"},
        FormsCase{"control", "controlled", "controlled", "controlling", "control|controls"},
        FormsCase{"worship", "worshipped/worshiped", "worshipped/worshiped",
                  "worshipping/worshiping", "worship|worships"},
        FormsCase{"appeal", "appealed", "appealed", "appealing", "appeal|appeals"},
        // c to ck
        FormsCase{"panic", "panicked", "panicked", "panicking", "panic|panics"},
        FormsCase{"picnic", "picnicked", "picnicked", "picnicking", "picnic|picnics"},
        FormsCase{"mimic", "mimicked", "mimicked", "mimicking", "mimic|mimics"},
        // ie, ee, oe, ye, silent e
        FormsCase{"die", "died", "died", "dying", "die|dies"},
        FormsCase{"tie", "tied", "tied", "tying", "tie|ties"},
        FormsCase{"agree", "agreed", "agreed", "agreeing", "agree|agrees"},
        FormsCase{"hoe", "hoed", "hoed", "hoeing", "hoe|hoes"},
        FormsCase{"dye", "dyed", "dyed", "dyeing", "dye|dyes"},
        FormsCase{"singe", "singed", "singed", "singeing", "singe|singes"},
        FormsCase{"hope", "hoped", "hoped", "hoping", "hope|hopes"},
        FormsCase{"bake", "baked", "baked", "baking", "bake|bakes"},
        FormsCase{"argue", "argued", "argued", "arguing", "argue|argues"},
        // y after a consonant or a vowel
        FormsCase{"study", "studied", "studied", "studying", "study|studies"},
        FormsCase{"cry", "cried", "cried", "crying", "cry|cries"},
        FormsCase{"play", "played", "played", "playing", "play|plays"},
        FormsCase{"obey", "obeyed", "obeyed", "obeying", "obey|obeys"},
        // -es
        FormsCase{"pass", "passed", "passed", "passing", "pass|passes"},
        FormsCase{"fix", "fixed", "fixed", "fixing", "fix|fixes"},
        FormsCase{"buzz", "buzzed", "buzzed", "buzzing", "buzz|buzzes"},
        FormsCase{"quiz", "quizzed", "quizzed", "quizzing", "quiz|quizzes"},
        FormsCase{"watch", "watched", "watched", "watching", "watch|watches"},
        FormsCase{"wash", "washed", "washed", "washing", "wash|washes"},
        FormsCase{"echo", "echoed", "echoed", "echoing", "echo|echoes"},
        FormsCase{"veto", "vetoed", "vetoed", "vetoing", "veto|vetoes"},
        FormsCase{"video", "videoed", "videoed", "videoing", "video|videos"},
        FormsCase{"ski", "skied", "skied", "skiing", "ski|skis"},
        // an unknown word is conjugated as a regular verb
        FormsCase{"blorf", "blorfed", "blorfed", "blorfing", "blorf|blorfs"}));

// Capitals follow the input. All capitals stay all capitals ("GO" gives "WENT"), and a first
// capital stays on the first word only ("To Go" gives "Went"). The mixed "gO" comes back in lower
// case. Blanks, tab, CR LF and a leading "to" are dropped. Particles after the verb are kept, and
// the ending goes on the verb itself ("give up" gives "gives up").
INSTANTIATE_TEST_SUITE_P(
    WhatLearnersType, Forms,
    testing::Values(FormsCase{"GO", "WENT", "GONE", "GOING", "GO|GOES"},
                    FormsCase{"Go", "Went", "Gone", "Going", "Go|Goes"},
                    FormsCase{"gO", "went", "gone", "going", "go|goes"},
                    FormsCase{"  go  ", "went", "gone", "going", "go|goes"},
                    FormsCase{"\tgo\r\n", "went", "gone", "going", "go|goes"},
                    FormsCase{"to go", "went", "gone", "going", "go|goes"},
                    FormsCase{"To Go", "Went", "Gone", "Going", "Go|Goes"},
                    FormsCase{"STUDY", "STUDIED", "STUDIED", "STUDYING", "STUDY|STUDIES"},
                    FormsCase{"Understand", "Understood", "Understood", "Understanding",
                              "Understand|Understands"},
                    FormsCase{"give up", "gave up", "given up", "giving up", "give up|gives up"},
                    FormsCase{"look after", "looked after", "looked after", "looking after",
                              "look after|looks after"},
                    FormsCase{"to put up with", "put up with", "put up with", "putting up with",
                              "put up with|puts up with"},
                    FormsCase{"Travel around", "Travelled around/Traveled around",
                              "Travelled around/Traveled around",
                              "Travelling around/Traveling around",
                              "Travel around|Travels around"}));

// Expected return value of ClassifyVerb and its two out-strings. In the rows below, 0 goes with
// regular verbs such as "play", 1 with listed irregular ones such as "take", and 2 with a prefix
// in front of an irregular stem.
struct ClassCase {
    const char* verb;
    int verbClass;
    const char* prefix;
    const char* stem;
};

// Labels a failing classification row by its typed verb, as for FormsCase.
void PrintTo(const ClassCase& c, std::ostream* os) {
    *os << '"' << c.verb << '"';
}

class Classification : public testing::TestWithParam<ClassCase> {};

// Fresh null pointers for each row, so a prefix or stem left unset by the call cannot carry over
// from an earlier row.
TEST_P(Classification, GivesClassPrefixAndStem) {
    const ClassCase& c = GetParam();
    const char *prefix = nullptr, *stem = nullptr;
    EXPECT_EQ(ClassifyVerb(c.verb, &prefix, &stem), c.verbClass);
    EXPECT_EQ(Str(prefix), c.prefix);
    EXPECT_EQ(Str(stem), c.stem);
}

// A prefix may be two pieces ("misunderstand" gives "misunder" + "stand"). Look-alikes such as
// "bring" or "underlie" stay whole with class 1 rather than splitting off a prefix. Case is kept
// piece by piece ("  Overcome  " gives "Over" + "come"). A particle stays with the stem ("withdraw
// from" gives stem "draw from"). The empty string gives class 0 with both strings empty.
INSTANTIATE_TEST_SUITE_P(
    Verbs, Classification,
    testing::Values(
        ClassCase{"play", 0, "", "play"}, ClassCase{"take", 1, "", "take"},
        ClassCase{"understand", 2, "under", "stand"},
        ClassCase{"misunderstand", 2, "misunder", "stand"},
        ClassCase{"overcome", 2, "over", "come"}, ClassCase{"withdraw", 2, "with", "draw"},
        ClassCase{"undo", 2, "un", "do"}, ClassCase{"foresee", 2, "fore", "see"},
        ClassCase{"become", 2, "be", "come"}, ClassCase{"mislead", 2, "mis", "lead"},
        ClassCase{"rebuild", 2, "re", "build"}, ClassCase{"upset", 2, "up", "set"},
        ClassCase{"forgive", 2, "for", "give"}, ClassCase{"undergo", 2, "under", "go"},
        ClassCase{"behave", 0, "", "behave"}, ClassCase{"belie", 0, "", "belie"},
        ClassCase{"relay", 0, "", "relay"}, ClassCase{"bring", 1, "", "bring"},
        ClassCase{"spring", 1, "", "spring"}, ClassCase{"string", 1, "", "string"},
        ClassCase{"swing", 1, "", "swing"}, ClassCase{"wring", 1, "", "wring"},
        ClassCase{"forget", 1, "", "forget"}, ClassCase{"forbid", 1, "", "forbid"},
        ClassCase{"beget", 1, "", "beget"}, ClassCase{"arise", 1, "", "arise"},
        ClassCase{"awake", 1, "", "awake"}, ClassCase{"underlie", 1, "", "underlie"},
        ClassCase{"to understand", 2, "under", "stand"},
        ClassCase{"UNDERSTAND", 2, "UNDER", "STAND"}, ClassCase{"  Overcome  ", 2, "Over", "come"},
        ClassCase{"give up", 1, "", "give up"}, ClassCase{"withdraw from", 2, "with", "draw from"},
        ClassCase{"can", 1, "", "can"}, ClassCase{"ought", 1, "", "ought"},
        ClassCase{"", 0, "", ""}));

// The issue's own list for "take".
TEST(Tenses, OfTakeAreStandardEnglish) {
    // Each text reads aux|form|second form. In these codes the tens digit picks the tense: 1 past,
    // 2 past perfect, 3 present, 4 present perfect, 5 future, 6 future perfect. The units digit
    // picks simple, continuous, passive or continuous passive (0 to 3). Only the simple present
    // fills the third field, with "takes".
    const std::pair<int, const char*> expected[] = {
        {110, "|took|"},
        {111, "was/were|taking|"},
        {112, "was/were|taken|"},
        {113, "was/were being|taken|"},
        {120, "had|taken|"},
        {121, "had been|taking|"},
        {122, "had been|taken|"},
        {130, "|take|takes"},
        {131, "am/is/are|taking|"},
        {132, "am/is/are|taken|"},
        {133, "am/is/are being|taken|"},
        {140, "have/has|taken|"},
        {141, "have/has been|taking|"},
        {142, "have/has been|taken|"},
        {150, "will|take|"},
        {151, "will be|taking|"},
        {152, "will be|taken|"},
        {160, "will have|taken|"},
        {161, "will have been|taking|"},
    };
    // Streaming the code names the failing row, since every expectation sits in the same loop.
    for (const auto& [code, text] : expected)
        EXPECT_EQ(Tense("take", code), text) << code;
}

TEST(Tenses, OfARegularVerbCarryTheAmericanAlternative) {
    // The three pointers are joined with "|" so that one comparison checks all of them. The third
    // slot holds "travels" for code 130, the American spelling for the other codes, and nothing
    // for code 150.
    const char *aux = nullptr, *form = nullptr, *alt = nullptr;
    const std::pair<int, const char*> expected[] = {
        {110, "|travelled|traveled"}, {111, "was/were|travelling|traveling"},
        {130, "|travel|travels"},     {142, "have/has been|travelled|traveled"},
        {150, "will|travel|"},        {161, "will have been|travelling|traveling"},
    };
    for (const auto& [code, text] : expected) {
        // The same three pointers are overwritten on each pass and read straight after the call.
        GetRegularTense("travel", code, &aux, &form, &alt);
        EXPECT_EQ(Str(aux) + "|" + Str(form) + "|" + Str(alt), text) << code;
    }
}

// The program asks a derived verb's stem; asked as a whole word the library
// puts the prefix before the forms itself.
TEST(Tenses, OfADerivedVerb) {
    // Asked for the stem alone, the library gives plain "stood", so the caller must add the prefix
    // itself. "understand" as a whole word gets "understood" directly.
    EXPECT_EQ(Tense("stand", 112), "was/were|stood|");
    EXPECT_EQ(Tense("understand", 112), "was/were|understood|");
    EXPECT_EQ(Tense("understand", 130), "|understand|understands");
    EXPECT_EQ(Tense("overcome", 160), "will have|overcome|");
    EXPECT_EQ(Tense("withdraw", 141), "have/has been|withdrawing|");
}

TEST(Tenses, FollowTheCapitalsAndKeepParticles) {
    // Capitals reach the auxiliaries too: "GO" gives "WAS/WERE", not "was/were".
    EXPECT_EQ(Tense("GO", 111), "WAS/WERE|GOING|");
    EXPECT_EQ(Tense("Go", 110), "|Went|");
    EXPECT_EQ(Tense("give up", 140), "have/has|given up|");
    EXPECT_EQ(Tense("give up", 130), "|give up|gives up");
}

// "be" and "have" put their own second forms in the third field, e.g. "|was|were" and "|have|has".
// The perfect of "have" uses "had" as its form.
TEST(Tenses, OfBeHaveAndDo) {
    EXPECT_EQ(Tense("be", 110), "|was|were");
    EXPECT_EQ(Tense("be", 130), "|am|is/are");
    EXPECT_EQ(Tense("be", 131), "am/is/are|being|");
    EXPECT_EQ(Tense("be", 140), "have/has|been|");
    EXPECT_EQ(Tense("be", 150), "will|be|");
    EXPECT_EQ(Tense("be", 112), "||"); // no passive of "be"
    EXPECT_EQ(Tense("have", 130), "|have|has");
    EXPECT_EQ(Tense("have", 140), "have/has|had|");
    EXPECT_EQ(Tense("do", 130), "|do|does");
    EXPECT_EQ(Tense("do", 122), "had been|done|");
}

// Each code here falls outside the table: zero, the bare hundred, one past the last unit of each
// tense (114, 123, 134, 143, 153, 162), a tense digit of 7, a negative code and a code times ten.
// Each gives three empty fields, "||".
TEST(Tenses, UnknownCodesGiveNothing) {
    for (int code : {0, 100, 114, 123, 134, 143, 153, 162, 170, -110, 1100})
        EXPECT_EQ(Tense("take", code), "||") << code;
}

// Field by field in tolvex_rules_test.cpp.
TEST(ModalVerbs, NeverGetRegularEndings) {
    // For each modal, every text the library gives is gathered into one string: the four forms and
    // every code from 110 to 161, unknown ones included. That string is then searched once for
    // regular endings.
    for (const char* modal :
         {"can", "could", "may", "might", "must", "shall", "should", "will", "would", "ought"}) {
        const std::string m = modal;
        // Each text is followed by a space, so the end of one text and the start of the next
        // cannot join into a false match.
        std::string all =
            Past(modal) + " " + Participle(modal) + " " + Ing(modal) + " " + Present(modal) + " ";
        for (int code = 110; code <= 161; ++code)
            all += Tense(modal, code) + " ";
        // These are plain substring searches. The "ned" case catches a doubled n, so "can" would
        // be caught as "canned". "s" and "es" catch third-person endings such as "cans", and "ed"
        // and "ing" catch "mayed" or "musting".
        for (const std::string& bad : {m + "s", m + "ed", m + "ing", m + "es", m + "ned"})
            EXPECT_EQ(all.find(bad), std::string::npos) << modal << ": " << all;
    }
    // The only non-modal check here: the present of "be" must not contain a regular "bes".
    EXPECT_EQ(Present("be").find("bes"), std::string::npos);
}

} // namespace
