// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The rules a learner is most easily misled by: doubling decided by stress,
// compounds and prefixes, the modal verbs field by field, and verbs without a
// passive.
#include "tolvex_test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace tolvex_test;

namespace {

struct DoublingCase {
    const char* verb;
    const char* past; // "british/american" where they differ
    const char* ing;
};

void PrintTo(const DoublingCase& c, std::ostream* os) {
    *os << '"' << c.verb << '"';
}

class Doubling : public testing::TestWithParam<DoublingCase> {};

TEST_P(Doubling, FollowsTheStressOfTheLastSyllable) {
    const DoublingCase& c = GetParam();
    EXPECT_EQ(Past(c.verb), c.past);
    EXPECT_EQ(Participle(c.verb), c.past);
    EXPECT_EQ(Ing(c.verb), c.ing);
}

INSTANTIATE_TEST_SUITE_P(
    StressedLast, Doubling,
    testing::Values(DoublingCase{"prefer", "preferred", "preferring"},
                    DoublingCase{"regret", "regretted", "regretting"},
                    DoublingCase{"admit", "admitted", "admitting"},
                    DoublingCase{"occur", "occurred", "occurring"},
                    DoublingCase{"commit", "committed", "committing"},
                    DoublingCase{"debug", "debugged", "debugging"},
                    DoublingCase{"equip", "equipped", "equipping"},
                    DoublingCase{"compel", "compelled", "compelling"},
                    // espeak-ng reads these like their nouns; the overrides fix them
                    DoublingCase{"rebel", "rebelled", "rebelling"},
                    DoublingCase{"permit", "permitted", "permitting"},
                    DoublingCase{"transfer", "transferred", "transferring"}));

INSTANTIATE_TEST_SUITE_P(
    StressedEarlier, Doubling,
    testing::Values(DoublingCase{"offer", "offered", "offering"},
                    DoublingCase{"happen", "happened", "happening"},
                    DoublingCase{"listen", "listened", "listening"},
                    DoublingCase{"visit", "visited", "visiting"},
                    DoublingCase{"open", "opened", "opening"},
                    DoublingCase{"develop", "developed", "developing"},
                    DoublingCase{"gallop", "galloped", "galloping"},
                    DoublingCase{"target", "targeted", "targeting"},
                    DoublingCase{"budget", "budgeted", "budgeting"},
                    DoublingCase{"profit", "profited", "profiting"},
                    DoublingCase{"benefit", "benefited", "benefiting"},
                    DoublingCase{"enter", "entered", "entering"},
                    DoublingCase{"limit", "limited", "limiting"},
                    DoublingCase{"ricochet", "ricocheted", "ricocheting"},
                    // w, x and y never double
                    DoublingCase{"allow", "allowed", "allowing"},
                    DoublingCase{"relax", "relaxed", "relaxing"},
                    DoublingCase{"enjoy", "enjoyed", "enjoying"},
                    DoublingCase{"snow", "snowed", "snowing"}));

// A weak last syllable never doubles, even where the start of the word looks
// like a prefix (re-nder, be-ckon, be-aver).
INSTANTIATE_TEST_SUITE_P(
    WeakLastSyllable, Doubling,
    testing::Values(DoublingCase{"render", "rendered", "rendering"},
                    DoublingCase{"reckon", "reckoned", "reckoning"},
                    DoublingCase{"beckon", "beckoned", "beckoning"},
                    DoublingCase{"redden", "reddened", "reddening"},
                    DoublingCase{"better", "bettered", "bettering"},
                    DoublingCase{"beggar", "beggared", "beggaring"},
                    DoublingCase{"beaver", "beavered", "beavering"},
                    DoublingCase{"reason", "reasoned", "reasoning"},
                    DoublingCase{"hiccup", "hiccuped", "hiccuping"}));

// A last syllable that keeps its full short vowel carries a secondary stress
// and doubles: compounds whose last part is a short stressed syllable, and set
// spellings such as programmed in every English.
INSTANTIATE_TEST_SUITE_P(
    SecondaryStressLast, Doubling,
    testing::Values(DoublingCase{"bootleg", "bootlegged", "bootlegging"},
                    DoublingCase{"hobnob", "hobnobbed", "hobnobbing"},
                    DoublingCase{"blackleg", "blacklegged", "blacklegging"},
                    DoublingCase{"trepan", "trepanned", "trepanning"},
                    DoublingCase{"demob", "demobbed", "demobbing"},
                    DoublingCase{"program", "programmed", "programming"},
                    DoublingCase{"format", "formatted", "formatting"},
                    DoublingCase{"leapfrog", "leapfrogged", "leapfrogging"},
                    DoublingCase{"imbed", "imbedded", "imbedding"},
                    // a y between consonants is the vowel of the syllable
                    DoublingCase{"gyp", "gypped", "gypping"},
                    DoublingCase{"martyr", "martyred", "martyring"},
                    DoublingCase{"catalog", "cataloged", "cataloging"},
                    DoublingCase{"readmit", "readmitted", "readmitting"}));

INSTANTIATE_TEST_SUITE_P(
    BritishL, Doubling,
    testing::Values(DoublingCase{"travel", "travelled/traveled", "travelling/traveling"},
                    DoublingCase{"label", "labelled/labeled", "labelling/labeling"},
                    DoublingCase{"model", "modelled/modeled", "modelling/modeling"},
                    DoublingCase{"quarrel", "quarrelled/quarreled", "quarrelling/quarreling"},
                    DoublingCase{"signal", "signalled/signaled", "signalling/signaling"},
                    DoublingCase{"unravel", "unravelled/unraveled", "unravelling/unraveling"},
                    DoublingCase{"control", "controlled", "controlling"},
                    DoublingCase{"parallel", "paralleled", "paralleling"},
                    DoublingCase{"conceal", "concealed", "concealing"}));

INSTANTIATE_TEST_SUITE_P(
    Compounds, Doubling,
    testing::Values(
        // closed compounds ending in a one-syllable verb double like it
        DoublingCase{"kidnap", "kidnapped", "kidnapping"},
        DoublingCase{"sidestep", "sidestepped", "sidestepping"},
        DoublingCase{"sandbag", "sandbagged", "sandbagging"},
        DoublingCase{"eavesdrop", "eavesdropped", "eavesdropping"},
        DoublingCase{"wiretap", "wiretapped", "wiretapping"},
        // and take its irregular forms
        DoublingCase{"spoonfeed", "spoonfed", "spoonfeeding"},
        DoublingCase{"typeset", "typeset", "typesetting"},
        DoublingCase{"troubleshoot", "troubleshot", "troubleshooting"},
        // a regular verb only looking like a compound stays regular
        DoublingCase{"highlight", "highlighted", "highlighting"},
        DoublingCase{"podcast", "podcasted", "podcasting"},
        DoublingCase{"repeat", "repeated", "repeating"},
        // hyphenated: the last part decides
        DoublingCase{"ad-lib", "ad-libbed", "ad-libbing"},
        DoublingCase{"spot-check", "spot-checked", "spot-checking"},
        DoublingCase{"x-ray", "x-rayed", "x-raying"},
        DoublingCase{"Blow-dry", "Blow-dried", "Blow-drying"},
        // prefix before a stressed root
        DoublingCase{"unplug", "unplugged", "unplugging"},
        DoublingCase{"outfit", "outfitted", "outfitting"},
        DoublingCase{"replan", "replanned", "replanning"}));

TEST(Compounds, AHyphenatedCompoundTakesTheFormsOfItsIrregularLastPart) {
    EXPECT_EQ(Past("deep-freeze"), "deep-froze");
    EXPECT_EQ(Participle("deep-freeze"), "deep-frozen");
    EXPECT_EQ(Ing("deep-freeze"), "deep-freezing");
    EXPECT_EQ(Present("deep-freeze"), "deep-freeze|deep-freezes");
    EXPECT_EQ(Tense("deep-freeze", 152), "will be|deep-frozen|");
    EXPECT_EQ(Past("Force-feed"), "Force-fed");
    EXPECT_EQ(Participle("test-drive"), "test-driven");
    const char *prefix = nullptr, *stem = nullptr;
    EXPECT_EQ(ClassifyVerb("deep-freeze", &prefix, &stem), 2);
    EXPECT_EQ(Str(prefix), "deep-");
    EXPECT_EQ(Str(stem), "freeze");
    // A regular compound is one verb to the caller.
    EXPECT_EQ(ClassifyVerb("kidnap", &prefix, &stem), 0);
    EXPECT_EQ(Str(prefix), "");
    EXPECT_EQ(Str(stem), "kidnap");
    EXPECT_EQ(ClassifyVerb("broadcast", &prefix, &stem), 1);
    EXPECT_EQ(ClassifyVerb("troubleshoot", &prefix, &stem), 2);
    EXPECT_EQ(Str(prefix), "trouble");
    EXPECT_EQ(Str(stem), "shoot");
}

// A word that only looks like prefix + irregular verb stays whole, with
// another prefix before it too.
TEST(Prefixes, KeepLookAlikesWholeBehindAPrefix) {
    const std::pair<const char*, const char*> cases[] = {
        {"misbehave", "misbehaved"}, {"behave", "behaved"},   {"rerelay", "rerelayed"},
        {"unbefit", "unbefitted"},   {"outbehave", "outbehaved"}, {"relay", "relayed"},
        {"readmit", "readmitted"},     {"interleave", "interleaved"},
    };
    for (const auto& [verb, past] : cases) {
        EXPECT_EQ(Past(verb), past) << verb;
        const char *prefix = nullptr, *stem = nullptr;
        EXPECT_EQ(ClassifyVerb(verb, &prefix, &stem), 0) << verb;
    }
    EXPECT_EQ(Past("misunderstand"), "misunderstood");
    EXPECT_EQ(Past("Deep-understand"), "Deep-understood");
}

// Verbs whose forms are not those of prefix + base verb: the bids of an
// auction never take bid's "bade", sight-reading is no sigh + tread.
TEST(OwnEntries, FormsThatThePrefixRulesWouldGetWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"outbid", "outbid"},       {"overbid", "overbid"},   {"underbid", "underbid"},
        {"sightread", "sightread"}, {"dispread", "dispread"},
    };
    for (const auto& [verb, past] : cases) {
        EXPECT_EQ(Past(verb), past) << verb;
        EXPECT_EQ(Participle(verb), past) << verb;
    }
}

// A regular verb with an old or literary variant after its modern form: the
// variant is the alternative, the verb stays regular (class 0).
TEST(Variants, DoNotMakeARegularVerbIrregular) {
    const struct {
        const char* verb;
        const char* past;
        const char* participle;
    } cases[] = {
        {"bless", "blessed/blest", "blessed/blest"},
        {"crow", "crowed/crew", "crowed"},
        {"Bless", "Blessed/Blest", "Blessed/Blest"},
    };
    for (const auto& c : cases) {
        const char *prefix = nullptr, *stem = nullptr;
        EXPECT_EQ(ClassifyVerb(c.verb, &prefix, &stem), 0) << c.verb;
        EXPECT_EQ(Past(c.verb), c.past) << c.verb;
        EXPECT_EQ(Participle(c.verb), c.participle) << c.verb;
    }
    EXPECT_EQ(Tense("bless", 140), "have/has|blessed|blest");
    EXPECT_EQ(Tense("bless", 132), "am/is/are|blessed|blest");
}

// Every field of every modal verb: its own form where the modal-verbs page
// teaches one, else the modal's substitute, else nothing. could stands in
// for past ability only (was/were able to); might is a possibility, with
// "might have" (+ past participle) for its past, never a permission.
TEST(ModalVerbs, FieldByField) {
    using Fields = std::map<std::string, std::string>;
    const std::map<std::string, Fields> expected = {
        {"can",
         {{"past", "could/was/were able to"}, {"participle", "been able to"},
          {"ing", "being able to"}, {"present", "can|"},
          {"110", "|could|was/were able to"}, {"120", "|had been able to|"},
          {"130", "|can|am/is/are able to"}, {"140", "|have/has been able to|"},
          {"150", "|can|will be able to"}, {"160", "|will have been able to|"}}},
        {"could",
         {{"past", "could/was/were able to"}, {"participle", "been able to"},
          {"ing", "being able to"}, {"present", "could|"},
          {"110", "|could|was/were able to"}, {"120", "|had been able to|"},
          {"130", "|could|"}, {"140", "|have/has been able to|"},
          {"150", "|will be able to|"}, {"160", "|will have been able to|"}}},
        {"may",
         {{"past", "was/were allowed to"}, {"participle", "been allowed to"},
          {"ing", "being allowed to"}, {"present", "may|"},
          {"110", "|was/were allowed to|"}, {"120", "|had been allowed to|"},
          {"130", "|may|am/is/are allowed to"}, {"140", "|have/has been allowed to|"},
          {"150", "|may|will be allowed to"}, {"160", "|will have been allowed to|"}}},
        {"might",
         {{"past", "might/might have"}, {"present", "might|"}, {"110", "|might|might have"},
          {"130", "|might|"}, {"140", "|might have|"}, {"150", "|might|"}}},
        {"must",
         {{"past", "had to"}, {"participle", "had to"}, {"ing", "having to"},
          {"present", "must|"}, {"110", "|had to|"}, {"120", "|had had to|"},
          {"130", "|must|have/has to"}, {"140", "|have/has had to|"},
          {"150", "|must|will have to"}, {"160", "|will have had to|"}}},
        {"shall",
         {{"past", "should"}, {"present", "shall|"}, {"110", "|should|"}, {"130", "|shall|"},
          {"150", "|shall|"}}},
        {"should", {{"present", "should|"}, {"130", "|should|"}}},
        {"will",
         {{"past", "would"}, {"present", "will|"}, {"110", "|would|"}, {"130", "|will|"},
          {"150", "|will|"}}},
        {"would", {{"present", "would|"}, {"130", "|would|"}}},
        {"ought", {{"present", "ought to|"}, {"130", "|ought to|"}}},
        {"ought to", {{"present", "ought to|"}, {"130", "|ought to|"}}},
    };
    for (const auto& [modal, fields] : expected) {
        const char* m = modal.c_str();
        auto want = [&](const std::string& field, const std::string& empty) {
            const auto it = fields.find(field);
            return it == fields.end() ? empty : it->second;
        };
        EXPECT_EQ(Past(m), want("past", "")) << modal;
        EXPECT_EQ(Participle(m), want("participle", "")) << modal;
        EXPECT_EQ(Ing(m), want("ing", "")) << modal;
        EXPECT_EQ(Present(m), want("present", "|")) << modal;
        for (const int code : {110, 111, 112, 113, 120, 121, 122, 130, 131, 132, 133, 140, 141,
                               142, 150, 151, 152, 160, 161})
            EXPECT_EQ(Tense(m, code), want(std::to_string(code), "||")) << modal << " " << code;
    }
}

// need and dare are taught as ordinary verbs (needed to, will dare).
TEST(ModalVerbs, NeedAndDareAreOrdinaryVerbs) {
    EXPECT_EQ(Past("need"), "needed");
    EXPECT_EQ(Tense("need", 150), "will|need|");
    EXPECT_EQ(Past("dare"), "dared");
    EXPECT_EQ(Tense("dare", 150), "will|dare|");
}

bool HasPassive(const char* verb) {
    for (const int code : {112, 113, 122, 132, 133, 142, 152})
        if (Tense(verb, code) != "||")
            return true;
    return false;
}

TEST(Passive, IsEmptyForVerbsThatTakeNoObject) {
    for (const char* verb : {"go", "come", "arrive", "happen", "sleep", "die", "fall", "exist",
                             "occur", "seem", "rain", "Arrive", "GO", "to happen", "excel",
                             "deign", "dwindle", "elapse", "hesitate"}) {
        EXPECT_FALSE(HasPassive(verb)) << verb;
        EXPECT_EQ(Tense(verb, 131).empty(), false) << verb; // the active stays
    }
    EXPECT_EQ(Tense("go", 111), "was/were|going|");
    EXPECT_EQ(Tense("arrive", 140), "have/has|arrived|");
}

TEST(Passive, IsKeptForVerbsWithATransitiveUse) {
    for (const char* verb : {"take", "walk", "run", "fly", "travel", "overcome", "undergo",
                             "look after", "write", "deep-freeze",
                             // ordinary passives the sentence frames miss: war was
                             // waged, the video was paused, the work was outsourced
                             "wage", "outsource", "mourn", "sidetrack", "resettle",
                             "overpopulate", "discolour", "ponder", "audition", "budget",
                             "transact", "shuttle", "pause", "scuttle", "mob", "infringe",
                             "incubate", "descend", "conflate", "migrate", "queue"})
        EXPECT_TRUE(HasPassive(verb)) << verb;
    EXPECT_EQ(Tense("walk", 112), "was/were|walked|");
    EXPECT_EQ(Tense("look after", 132), "am/is/are|looked after|");
}

} // namespace
