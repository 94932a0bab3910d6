// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// What the conjugation page says beyond the forms, with the real verb
// library: case, unknown and misspelt verbs, modal verbs, verbs written
// alike, Czech verbs and the reasons of empty fields.
#include "FieldOfEdit.h"
#include "TolvexApi.h"
#include "VerbGuide.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

class VerbGuideTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(BindTolvex(ExecutableDir()), QString()); }

    static VerbGuide::PageConjugation Conjugated(std::string_view typed,
                                                 const VerbGuide::CzechVerbLookup& czech = {}) {
        Result<VerbGuide::PageConjugation> c = VerbGuide::ConjugateForPage(typed, czech);
        EXPECT_TRUE(c.ok()) << typed << ": " << (c.ok() ? "" : c.error());
        return c.ok() ? std::move(*c) : VerbGuide::PageConjugation{};
    }
};

TEST(VerbGuideCase, CapitalsAreLoweredUnlessTheVerbIsKnownWithThem) {
    const struct {
        const char* typed;
        const char* cased;
    } cases[] = {
        {"Went", "went"}, {"GO", "go"}, {" Give Up ", " give up "}, {"work", "work"},
        {"Řekl", "Řekl"}, // only English capitals: the rest goes on as typed
    };
    for (const auto& c : cases)
        EXPECT_EQ(VerbGuide::CaseForConjugation(c.typed), c.cased) << c.typed;
}

TEST(VerbGuideKnown, KnownVerbsModalsAndPhrases) {
    for (const char* known : {"receive", "go", "be", "can", "must", "ought", "give up", "work"})
        EXPECT_TRUE(VerbGuide::IsKnownVerb(known)) << known;
    for (const char* unknown : {"xyzzy", "recieve", "pracovat", "", "childrens"})
        EXPECT_FALSE(VerbGuide::IsKnownVerb(unknown)) << unknown;
}

TEST(VerbGuideKnown, NearestVerbIsOneOrTwoEditsAway) {
    const struct {
        const char* typed;
        const char* nearest;
    } cases[] = {
        {"recieve", "receive"},   // two neighbours swapped
        {"beleive", "believe"},   // swapped
        {"writte", "write"},      // a letter too many
        {"mkae", "make"},         // swapped in a short word
        {"acomodate", "accommodate"}, // two letters missing in a long word
        {"xyzzy", ""},
        {"qqqq", ""},
        {"ab", ""}, // too short to guess
    };
    for (const auto& c : cases)
        EXPECT_EQ(VerbGuide::NearestKnownVerb(c.typed), c.nearest) << c.typed;
}

TEST(VerbGuideCzech, CzechLettersOrInfinitiveEndings) {
    for (const char* czech : {"pracovat", "dělat", "prosit", "tisknout", "moci", "říci", "vidět"})
        EXPECT_TRUE(VerbGuide::LooksCzech(czech)) << czech;
    for (const char* english : {"xyzzy", "recieve", "go", "ab"})
        EXPECT_FALSE(VerbGuide::LooksCzech(english)) << english;
}

TEST_F(VerbGuideTest, FormsAreLowerCaseWhateverTheCaseTyped) {
    const VerbGuide::PageConjugation went = Conjugated("Went");
    EXPECT_EQ(went.c.base, "go");
    EXPECT_EQ(went.c.present, "go/goes");
    EXPECT_EQ(went.c.future, "will go");
    EXPECT_EQ(went.c.presentInfinitive, "go");
    EXPECT_EQ(went.c.note, "went je minulý čas slovesa go");
    EXPECT_EQ(Conjugated("TAKE").c.past, "took");
}

TEST_F(VerbGuideTest, RemarksSayWhatTheVerbIs) {
    const struct {
        const char* typed;
        std::vector<std::string> remarks;
    } cases[] = {
        {"xyzzy", {"xyzzy není známé sloveso — tvary podle pravidel"}},
        {"recieve", {"recieve není známé sloveso — tvary podle pravidel", "Mysleli jste receive?"}},
        {"Recieve", {"recieve není známé sloveso — tvary podle pravidel", "Mysleli jste receive?"}},
        {"lie", {"ležet: lay, lain; lhát: lied"}},
        {"lay", {}}, // a verb of its own, listed once
        {"go", {}},
        {"went", {}}, // the note says it
        {"can", {}},
        {"give up", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Conjugated(c.typed).remarks, c.remarks) << c.typed;
}

TEST_F(VerbGuideTest, UnknownVerbIsStillConjugatedByTheRules) {
    const VerbGuide::PageConjugation c = Conjugated("xyzzy");
    EXPECT_EQ(c.c.classText, "Pravidelné");
    EXPECT_EQ(c.c.past, "xyzzied");
    EXPECT_EQ(c.c.presentParticiple, "xyzzying");
}

TEST_F(VerbGuideTest, ModalVerbIsOfItsOwnClassWithItsStandIn) {
    const struct {
        const char* modal;
        const char* infinitive;
    } cases[] = {
        {"can", "to be able to"}, {"could", "to be able to"}, {"may", "to be allowed to"},
        {"must", "to have to"},   {"will", ""},
    };
    for (const auto& c : cases) {
        const VerbGuide::PageConjugation page = Conjugated(c.modal);
        EXPECT_EQ(page.c.classText, "Způsobové") << c.modal;
        EXPECT_TRUE(page.c.classTextSet) << c.modal;
        EXPECT_EQ(page.c.presentInfinitive, c.infinitive) << c.modal;
    }
    EXPECT_EQ(Conjugated("go").c.classText, "Nepravidelné");
    EXPECT_EQ(Conjugated("need").c.classText, "Pravidelné"); // conjugated as an ordinary verb
}

TEST_F(VerbGuideTest, EveryEmptyFieldOfGoBeAndCanSaysWhy) {
    const struct {
        const char* verb;
        std::map<int, const char*> reasons; // a few, by Edit number
    } cases[] = {
        {"go", {{19, "nepřechodné: nemá trpný rod"}, {12, "nepřechodné: nemá trpný rod"}}},
        {"be", {{19, "be: nemá trpný rod"}, {22, "be: tvar se neužívá"}}},
        {"can",
         {{18, "způsobové: nemá průběhový tvar"}, {19, "způsobové: nemá trpný rod"},
          {9, ""}}}, // the infinitive has its stand-in
        {"will", {{9, "způsobové: tento tvar nemá"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verb);
        const VerbGuide::PageConjugation page = Conjugated(c.verb);
        for (const ConjugationField field : kConjugationFields) {
            const int edit = EditOfField(field);
            const VerbGuide::FieldReason& reason = page.reason(field);
            // A reason exactly where the field is empty.
            EXPECT_EQ(page.c[field].empty(), !reason.shortText.empty()) << "Edit" << edit;
            EXPECT_EQ(reason.shortText.empty(), reason.fullText.empty()) << "Edit" << edit;
        }
        for (const auto& [edit, text] : c.reasons)
            EXPECT_EQ(page.reason(FieldOfEdit(edit)).shortText, text) << "Edit" << edit;
    }
    // A verb with every form has no reasons.
    const VerbGuide::PageConjugation take = Conjugated("take");
    for (const ConjugationField field : kConjugationFields)
        EXPECT_TRUE(take.reason(field).shortText.empty()) << "Edit" << EditOfField(field);
}

TEST_F(VerbGuideTest, CzechVerbIsConjugatedAsItsEnglishVerb) {
    std::vector<std::string> asked;
    const VerbGuide::CzechVerbLookup dictionary = [&](const std::string& czech) {
        asked.push_back(czech);
        if (czech == "pracovat")
            return std::vector<std::string>{"work", "labour"};
        if (czech == "dělat")
            return std::vector<std::string>{"do", "make"};
        return std::vector<std::string>{};
    };
    const VerbGuide::PageConjugation work = Conjugated("Pracovat", dictionary);
    EXPECT_EQ(work.remarks, std::vector<std::string>{"pracovat je české sloveso, anglicky work, labour"});
    EXPECT_EQ(work.c.presentInfinitive, "work");
    EXPECT_EQ(work.c.past, "worked");
    // A Czech letter the verb library refuses: the English verb is conjugated.
    const VerbGuide::PageConjugation make = Conjugated("dělat", dictionary);
    EXPECT_EQ(make.c.past, "did");
    // Not Czech, or Czech the dictionary does not know: the rules.
    EXPECT_EQ(Conjugated("xyzzy", dictionary).c.past, "xyzzied");
    const std::vector<std::string> unknown = Conjugated("kolovat", dictionary).remarks;
    ASSERT_FALSE(unknown.empty());
    EXPECT_EQ(unknown.front(), "kolovat není známé sloveso — tvary podle pravidel");
    // Known English verbs never reach the dictionary.
    Conjugated("go", dictionary);
    Conjugated("receive", dictionary);
    EXPECT_EQ(asked, (std::vector<std::string>{"pracovat", "dělat", "kolovat"}));
}

} // namespace
