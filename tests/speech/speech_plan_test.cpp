// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Carrier phrases and speech plans: what is said, in what order, with what
// pauses, as a speech engine receives it.
#include "CarrierPhrases.h"
#include "FakeSpeechEngine.h"
#include "SpeechPlan.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using Log = std::vector<std::string>;

// A fresh recording engine per call, so the log holds only the requests of this one Speak,
// starting with its "stop".
Log spoken(const SpeechPlan& plan) {
    FakeSpeechEngine engine;
    Speak(plan, engine);
    return engine.log;
}

// Built from the constants Speak uses, so these tests follow any change to the pause lengths.
const std::string kForms = "pause " + std::to_string(kPauseBetweenFormsMs);
const std::string kAlternatives = "pause " + std::to_string(kPauseBetweenAlternativesMs);

TEST(CarrierPhrase, ChoosesThePhraseByWordAndReading) {
    struct Case {
        const char* form;
        FormSlot slot;
        const char* sent;
    };
    const Case cases[] = {
        {"read", FormSlot::Infinitive, "to read"},
        {"read", FormSlot::Past, "I have read"},
        {"read", FormSlot::PastParticiple, "I have read"},
        {"Read", FormSlot::PastParticiple, "I have Read"}, // the spelling is kept
        {"lead", FormSlot::Infinitive, "to lead"},
        {"led", FormSlot::Past, "led"},
        {"tear", FormSlot::Infinitive, "to tear"},
        {"tore", FormSlot::Past, "tore"},
        {"wind", FormSlot::Infinitive, "to wind"},
        {"wound", FormSlot::Past, "I have wound"},
        {"wound", FormSlot::Infinitive, "wound"}, // the noun, said alone
        {"wind up", FormSlot::Infinitive, "to wind up"},
        {"live", FormSlot::Infinitive, "to live"},
        {"dove", FormSlot::Past, "I dove"},
        {"go", FormSlot::Infinitive, "go"},
        {"went", FormSlot::Past, "went"},
        {"reader", FormSlot::Infinitive, "reader"},
        {"", FormSlot::Infinitive, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpokenText(c.form, c.slot), c.sent) << c.form;
}

// Entries must be unique by word and slot, have a non-empty lead and be spelt in lower-case ASCII
// letters only.
TEST(CarrierPhrase, TableHasOneLowerCasePhrasePerWordAndReading) {
    std::set<std::pair<std::string_view, FormSlot>> seen;
    for (const CarrierPhrase& c : CarrierPhrases()) {
        EXPECT_TRUE(seen.insert({c.word, c.slot}).second) << "twice: " << c.word;
        EXPECT_FALSE(c.lead.empty()) << c.word;
        for (char ch : c.word)
            EXPECT_TRUE(ch >= 'a' && ch <= 'z') << c.word;
    }
}

// Each plan opens with "stop", then the three forms with the forms pause between them and none
// after the last.
TEST(SpeechPlan, ThreeFormsWithPausesAndCarriers) {
    EXPECT_EQ(spoken(PlanVerbForms({"read", "read", "read"})),
              (Log{"stop", "say to read", kForms, "say I have read", kForms, "say I have read"}));
    EXPECT_EQ(spoken(PlanVerbForms({"wind", "wound", "wound"})),
              (Log{"stop", "say to wind", kForms, "say I have wound", kForms, "say I have wound"}));
    EXPECT_EQ(spoken(PlanVerbForms({"go", "went", "gone"})),
              (Log{"stop", "say go", kForms, "say went", kForms, "say gone"}));
}

// Alternatives split on "/" with surrounding blanks trimmed ("learnt / learned") and are parted by
// the alternatives pause; forms keep the forms pause.
TEST(SpeechPlan, EveryAlternativeIsSpokenWithAShorterPause) {
    EXPECT_EQ(spoken(PlanVerbForms({"learn", "learnt/learned", "learnt / learned"})),
              (Log{"stop", "say learn", kForms, "say learnt", kAlternatives, "say learned", kForms,
                   "say learnt", kAlternatives, "say learned"}));
}

// Empty and blank forms and empty alternatives are dropped before pauses are placed, so no pause
// leads, trails or doubles; with nothing to say the plan is empty, without even "stop".
TEST(SpeechPlan, MissingFormsLeaveNoPauseBehind) {
    EXPECT_EQ(spoken(PlanVerbForms({"must", "", ""})), (Log{"stop", "say must"}));
    EXPECT_EQ(spoken(PlanVerbForms({"", "went", "/"})), (Log{"stop", "say went"}));
    EXPECT_TRUE(PlanVerbForms({"", " ", ""}).empty());
}

// The typed text is said first only when, trimmed and case-folded, it differs from the infinitive;
// with no forms it is said alone, through its carrier if it has one; blank text gives an empty
// plan.
TEST(SpeechPlan, TypedVerb) {
    const VerbForms go{"go", "went", "gone"};
    const Log goForms{"say go", kForms, "say went", kForms, "say gone"};
    auto with = [](Log head, const Log& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // The infinitive is not said twice, whatever its case or blanks.
    EXPECT_EQ(spoken(PlanTypedVerb("go", go)), with({"stop"}, goForms));
    EXPECT_EQ(spoken(PlanTypedVerb("  Go ", go)), with({"stop"}, goForms));
    // Another form first, in its own carrier.
    EXPECT_EQ(spoken(PlanTypedVerb("went", go)), with({"stop", "say went", kForms}, goForms));
    EXPECT_EQ(spoken(PlanTypedVerb("goes", go)), with({"stop", "say goes", kForms}, goForms));
    EXPECT_EQ(spoken(PlanTypedVerb("read", {"read", "read", "read"})),
              (Log{"stop", "say to read", kForms, "say I have read", kForms, "say I have read"}));
    // Index 1, right after "stop", is the typed form, which here takes the past carrier rather
    // than the noun reading.
    EXPECT_EQ(spoken(PlanTypedVerb("wound", {"wind", "wound", "wound"}))[1], "say I have wound");
    // A text the library does not know: the word alone; nothing for nothing.
    EXPECT_EQ(spoken(PlanTypedVerb("blorf", {})), (Log{"stop", "say blorf"}));
    EXPECT_EQ(spoken(PlanTypedVerb("live", {})), (Log{"stop", "say to live"}));
    EXPECT_TRUE(PlanTypedVerb(" \t", go).empty());
}

// Runs of blanks and line breaks, such as tab, no-break space and CR LF, become one space and the
// ends are trimmed.
TEST(SpeechPlan, SentenceBlanksAndLineBreaksBecomeSingleSpaces) {
    // Tab, no-break space, a memo's paragraph separator (U+2029), CR LF.
    EXPECT_EQ(spoken(PlanSentence("\tI have\xC2\xA0read\xE2\x80\xA9the   book.\r\n")),
              (Log{"stop", "say I have read the book."}));
    EXPECT_EQ(NormalizeSpaces("a\xE2\x80\xA8" "b"), "a b");
    EXPECT_EQ(NormalizeSpaces("čtu\xC2\xA0knihu"), "čtu knihu"); // other UTF-8 untouched
    EXPECT_TRUE(PlanSentence(" \xE2\x80\xA9 ").empty());
}

// A selection that is a single word after trimming takes the headword carrier like PlanWord:
// "house" gets "to", "dog" is said bare.
TEST(SpeechPlan, OneSelectedWordIsSpokenLikeAHeadword) {
    EXPECT_EQ(spoken(PlanSentence(" read\xE2\x80\xA9")), (Log{"stop", "say to read"}));
    EXPECT_EQ(spoken(PlanWord("tear")), (Log{"stop", "say to tear"}));
    EXPECT_EQ(spoken(PlanWord("house")), (Log{"stop", "say to house"}));
    EXPECT_EQ(spoken(PlanWord("dog")), (Log{"stop", "say dog"}));
    EXPECT_TRUE(PlanWord("").empty());
}

// The text is "word " repeated past three times the limit; the one step must fit the limit, end on
// a whole "word" without its trailing space, and lose less than one "word " (5 bytes), hence
// greater than limit − 6.
TEST(SpeechPlan, LongSelectionIsCutAfterAWholeWord) {
    std::string text;
    while (text.size() < 3 * kMaxSpokenTextBytes)
        text += "word ";
    const SpeechPlan plan = PlanSentence(text);
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_LE(plan[0].text.size(), kMaxSpokenTextBytes);
    EXPECT_GT(plan[0].text.size(), kMaxSpokenTextBytes - 6);
    EXPECT_TRUE(plan[0].text.ends_with("word")) << plan[0].text;

    // One overlong word of two-byte letters is cut between letters.
    std::string word;
    // "x" plus two-byte letters has an odd length at every cut between letters; a cut inside a
    // letter would leave an even one.
    while (word.size() < 2 * kMaxSpokenTextBytes + 1)
        word += "\xC5\xA1"; // š
    const SpeechPlan cut = PlanWord("x" + word);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_LE(cut[0].text.size(), kMaxSpokenTextBytes);
    EXPECT_EQ(cut[0].text.size() % 2, 1u) << "a letter was split";
}

// An unavailable engine receives nothing at all, not even "stop".
TEST(Speak, NothingReachesAnEngineThatIsNotAvailable) {
    FakeSpeechEngine engine;
    engine.isAvailable = false;
    Speak(PlanVerbForms({"go", "went", "gone"}), engine);
    EXPECT_TRUE(engine.log.empty());
}

} // namespace

// A typed text five times the limit, beside three forms, must give steps that each fit the limit.
TEST(SpeechPlan, ATypedTextOfAnyLengthIsCutLikeASelection) {
    // Found by the fuzz run: a long typed text beside a conjugated verb was
    // spoken whole.
    const std::string typed(5 * kMaxSpokenTextBytes, 'a');
    const SpeechPlan plan = PlanTypedVerb(typed, VerbForms{"go", "went", "gone"});
    ASSERT_FALSE(plan.empty());
    for (const SpeechStep& step : plan)
        EXPECT_LE(step.text.size(), kMaxSpokenTextBytes);
}
