// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// FindBaseVerb: what a learner typed instead of a base verb, back to the verb,
// case by case and as a round trip over every verb the library knows.
#include "tolvex_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace tolvex_test;

namespace {

struct BaseCase {
    const char* typed;
    const char* base;
    int kind;
};

void PrintTo(const BaseCase& c, std::ostream* os) {
    *os << '"' << c.typed << '"';
}

class BaseVerb : public testing::TestWithParam<BaseCase> {};

TEST_P(BaseVerb, IsFoundWithTheKindOfForm) {
    const BaseCase& c = GetParam();
    int kind = -1;
    EXPECT_EQ(Str(FindBaseVerb(c.typed, &kind)), c.base);
    EXPECT_EQ(kind, c.kind);
}

constexpr int kPast = 1, kParticiple = 2, kIng = 4, kThird = 8, kAlsoVerb = 16;

INSTANTIATE_TEST_SUITE_P(
    Irregular, BaseVerb,
    testing::Values(BaseCase{"went", "go", kPast}, BaseCase{"gone", "go", kParticiple},
                    BaseCase{"taken", "take", kParticiple}, BaseCase{"took", "take", kPast},
                    BaseCase{"goes", "go", kThird}, BaseCase{"was", "be", kPast},
                    BaseCase{"is", "be", kThird}, BaseCase{"being", "be", kIng},
                    BaseCase{"had", "have", kPast | kParticiple},
                    BaseCase{"learnt", "learn", kPast | kParticiple},
                    BaseCase{"learned", "learn", kPast | kParticiple},
                    BaseCase{"lain", "lie", kParticiple}, BaseCase{"lying", "lie", kIng},
                    BaseCase{"understood", "understand", kPast | kParticiple},
                    BaseCase{"misunderstood", "misunderstand", kPast | kParticiple},
                    BaseCase{"overcame", "overcome", kPast}, BaseCase{"became", "become", kPast},
                    BaseCase{"deep-froze", "deep-freeze", kPast},
                    BaseCase{"spoonfed", "spoonfeed", kPast | kParticiple},
                    BaseCase{"underfed", "underfeed", kPast | kParticiple},
                    BaseCase{"bottle-fed", "bottle-feed", kPast | kParticiple},
                    BaseCase{"could", "can", kPast | kAlsoVerb}));

INSTANTIATE_TEST_SUITE_P(
    Regular, BaseVerb,
    testing::Values(BaseCase{"stopped", "stop", kPast | kParticiple},
                    BaseCase{"stopping", "stop", kIng},
                    BaseCase{"travelled", "travel", kPast | kParticiple},
                    BaseCase{"traveled", "travel", kPast | kParticiple},
                    BaseCase{"travelling", "travel", kIng},
                    BaseCase{"preferred", "prefer", kPast | kParticiple},
                    BaseCase{"offered", "offer", kPast | kParticiple},
                    BaseCase{"visiting", "visit", kIng},
                    BaseCase{"studies", "study", kThird},
                    BaseCase{"studied", "study", kPast | kParticiple},
                    BaseCase{"watches", "watch", kThird}, BaseCase{"making", "make", kIng},
                    BaseCase{"hoped", "hope", kPast | kParticiple},
                    BaseCase{"hopped", "hop", kPast | kParticiple},
                    BaseCase{"wanted", "want", kPast | kParticiple},
                    BaseCase{"panicked", "panic", kPast | kParticiple},
                    BaseCase{"agreed", "agree", kPast | kParticiple},
                    BaseCase{"dying", "die", kIng}, BaseCase{"quizzes", "quiz", kThird},
                    BaseCase{"skied", "ski", kPast | kParticiple},
                    BaseCase{"tries", "try", kThird}, BaseCase{"buses", "bus", kThird},
                    BaseCase{"kidnapped", "kidnap", kPast | kParticiple},
                    BaseCase{"ad-libbed", "ad-lib", kPast | kParticiple},
                    BaseCase{"repainted", "repaint", kPast | kParticiple},
                    BaseCase{"misbehaved", "misbehave", kPast | kParticiple},
                    BaseCase{"blest", "bless", kPast | kParticiple}));

// The typed word is a verb of its own too: the caller conjugates it and
// mentions the other reading.
INSTANTIATE_TEST_SUITE_P(
    Ambiguous, BaseVerb,
    testing::Values(BaseCase{"found", "find", kPast | kParticiple | kAlsoVerb},
                    BaseCase{"lay", "lie", kPast | kAlsoVerb},
                    BaseCase{"saw", "see", kPast | kAlsoVerb},
                    BaseCase{"fell", "fall", kPast | kAlsoVerb},
                    BaseCase{"wound", "wind", kPast | kParticiple | kAlsoVerb},
                    BaseCase{"ground", "grind", kPast | kParticiple | kAlsoVerb},
                    BaseCase{"bore", "bear", kPast | kAlsoVerb},
                    // "left" is no verb of its own
                    BaseCase{"left", "leave", kPast | kParticiple}));

INSTANTIATE_TEST_SUITE_P(
    AsTyped, BaseVerb,
    testing::Values(BaseCase{"Went", "Go", kPast}, BaseCase{"WENT", "GO", kPast},
                    BaseCase{"  went  ", "go", kPast}, BaseCase{"gave up", "give up", kPast},
                    BaseCase{"Looked after", "Look after", kPast | kParticiple}));

INSTANTIATE_TEST_SUITE_P(
    Nothing, BaseVerb,
    testing::Values(
        // a base verb itself, also one whose past looks the same
        BaseCase{"go", "", 0}, BaseCase{"cut", "", 0}, BaseCase{"broadcast", "", 0},
        BaseCase{"need", "", 0}, BaseCase{"bed", "", 0}, BaseCase{"feed", "", 0},
        // a verb built of prefix or head + verb is no past of a made-up verb
        // (under + fee, bottle- + fee)
        BaseCase{"underfeed", "", 0}, BaseCase{"bottle-feed", "", 0},
        BaseCase{"overfeed", "", 0}, BaseCase{"Bottle-feed", "", 0},
        // words that only end like a form
        BaseCase{"hundred", "", 0}, BaseCase{"morning", "", 0}, BaseCase{"thing", "", 0},
        BaseCase{"income", "", 0}, BaseCase{"blorped", "", 0}, BaseCase{"wented", "", 0},
        // no verb at all
        BaseCase{"", "", 0}, BaseCase{"   ", "", 0}, BaseCase{"went!", "", 0},
        BaseCase{"went?", "", 0}, BaseCase{"w3nt", "", 0}, BaseCase{"-ed", "", 0},
        BaseCase{"s", "", 0}, BaseCase{"ed", "", 0}, BaseCase{"ing", "", 0}));

TEST(BaseVerbNull, GivesNothing) {
    int kind = -1;
    EXPECT_EQ(Str(FindBaseVerb(nullptr, &kind)), "");
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(Str(FindBaseVerb("went", nullptr)), "go");
}

// A text the library handed out may go straight back in.
TEST(BaseVerbOwnTexts, CanBeTypedBackIn) {
    const char *prefix = nullptr, *stem = nullptr;
    ClassifyVerb("looked after", &prefix, &stem);
    EXPECT_EQ(Str(FindBaseVerb(stem, nullptr)), "look after");
    GetRegularPast("look after", &stem);
    EXPECT_EQ(Str(FindBaseVerb(stem, nullptr)), "look after");
    const char* base = FindBaseVerb("Gave up", nullptr);
    EXPECT_EQ(Str(FindBaseVerb(base, nullptr)), "");
}

std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream s(text);
    std::string piece;
    while (std::getline(s, piece, '/'))
        if (!piece.empty())
            out.push_back(piece);
    return out;
}

// Every form of the verb, one word each.
std::vector<std::string> FormsOf(const std::string& verb) {
    const char* v = verb.c_str();
    std::vector<std::string> forms;
    const std::string present = Present(v);
    for (const std::string& text :
         {Past(v), Participle(v), Ing(v), present.substr(present.find('|') + 1)})
        for (const std::string& piece : Pieces(text))
            if (piece != verb)
                forms.push_back(piece);
    return forms;
}

std::vector<std::string> KnownVerbs() {
    std::ifstream in(TOLVEX_KNOWN_VERBS);
    std::vector<std::string> verbs;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line[0] == '[')
            continue;
        std::stringstream words(line);
        std::string w;
        while (words >> w)
            verbs.push_back(w);
    }
    return verbs;
}

// For every verb of the library's data and thousands of prefixed regular
// verbs made from them, each of its forms leads back to it. Where two verbs
// share a form (rout and route both give "routing") the answer must at least
// be a verb that has that form; a form that is a verb of its own comes back
// as a form only of an irregular verb (feed is not shown as the past of fee).
TEST(BaseVerbRoundTrip, FindsEveryVerbFromEachOfItsForms) {
    std::vector<std::string> verbs = KnownVerbs();
    ASSERT_GT(verbs.size(), 8000u);
    const std::set<std::string> listed(verbs.begin(), verbs.end());
    for (int row = 1; row <= GetIrregularCount(); ++row)
        verbs.emplace_back(GetIrregularCell(row, 0));
    const char* const prefixes[] = {"re", "un", "mis", "out", "over", "pre"};
    std::size_t made = 0;
    for (std::size_t i = 0; i < 8000 && i < verbs.size(); i += 2) {
        const char *p = nullptr, *s = nullptr;
        if (verbs[i].size() < 3 || verbs[i].find('-') != std::string::npos ||
            ClassifyVerb(verbs[i].c_str(), &p, &s) != 0)
            continue;
        verbs.push_back(prefixes[i % 6] + verbs[i]);
        ++made;
    }
    EXPECT_GT(made, 3000u);

    std::size_t forms = 0, shared = 0, ownVerb = 0;
    std::vector<std::string> failures;
    for (const std::string& verb : verbs) {
        for (const std::string& form : FormsOf(verb)) {
            ++forms;
            const std::string base = Str(FindBaseVerb(form.c_str(), nullptr));
            if (base == verb)
                continue;
            const char *p = nullptr, *s = nullptr;
            // A form that is a verb of its own, listed or built of a prefix
            // and an irregular verb (misfeed: mis + feed, not the past of a
            // made-up "misfee"), is conjugated as that verb.
            if (base.empty() && ClassifyVerb(verb.c_str(), &p, &s) == 0 &&
                (listed.count(form) || ClassifyVerb(form.c_str(), &p, &s) == 2)) {
                ++ownVerb;
                continue;
            }
            const std::vector<std::string> other = base.empty() ? std::vector<std::string>{}
                                                                : FormsOf(base);
            if (std::find(other.begin(), other.end(), form) != other.end()) {
                ++shared;
                continue;
            }
            failures.push_back(verb + ": " + form + " -> \"" + base + "\"");
        }
    }
    std::string list;
    for (std::size_t i = 0; i < failures.size() && i < 40; ++i)
        list += failures[i] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << forms << " forms:\n" << list;
    // Shared forms are the exception, not the way most forms pass.
    EXPECT_LT(shared * 50, forms) << shared;
    EXPECT_LT(ownVerb * 200, forms) << ownVerb;
}

} // namespace
