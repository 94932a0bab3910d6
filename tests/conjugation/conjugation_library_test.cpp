// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The binding to the real libtolvex and the composition on top of it: what the
// conjugation page and brevanta-conjugate show.
#include "Conjugation.h"
#include "FieldOfEdit.h"
#include "TolvexApi.h"
#include "TolvexWrappers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <map>

namespace {

// The binding tests come first: a library once loaded stays loaded.
TEST(Binding, MissingLibraryIsNamedAndLeavesTheTableAlone) {
    // Once loaded, the library is found by its name whatever the folder.
    if (void* loaded = dlopen("libtolvex.so.0", RTLD_LAZY | RTLD_NOLOAD)) {
        // RTLD_NOLOAD added a reference to the library that is already loaded, and dlclose gives
        // that reference back. Binding by name would succeed in that case, so the test is skipped.
        dlclose(loaded);
        GTEST_SKIP() << "libtolvex.so.0 is already loaded in this process";
    }
    // A copy of the table is kept, so it can be shown that a failed bind leaves the function
    // pointers as they were.
    const TolvexApi before = tolvexApi();
    const QString error = BindTolvex(QStringLiteral("/nonexistent/bin"));
    EXPECT_TRUE(error.contains(QStringLiteral("libtolvex.so.0"))) << error.toStdString();
    EXPECT_EQ(tolvexApi().ClassifyVerb, before.ClassifyVerb);
}

// The folder layout shows that BindTolvex, given a bin folder, looks for the library in the lib
// folder beside it. The copied library loads but lacks an operation, and the error must name both
// the library and that operation.
TEST(Binding, MissingOperationIsNamed) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("lib")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FAKE_INCOMPLETE_TOLVEX),
                            root.filePath(QStringLiteral("lib/libtolvex.so.0"))));
    const QString error = BindTolvex(root.filePath(QStringLiteral("bin")));
    EXPECT_TRUE(error.contains(QStringLiteral("libtolvex.so.0"))) << error.toStdString();
    // A library of the previous version lacks only the newest operation.
    EXPECT_TRUE(error.contains(QStringLiteral("FindBaseVerb"))) << error.toStdString();
}

class RealLibrary : public testing::Test {
protected:
    // The library is bound once for the whole suite, from the executable's folder. An empty
    // QString means success, and any other text is the error shown on failure.
    static void SetUpTestSuite() { ASSERT_EQ(BindTolvex(ExecutableDir()), QString()); }
};

// Any refusal is recorded with its error text, and a default Conjugation is returned so that the
// field comparisons then fail visibly.
Conjugation Conjugated(std::string_view verb) {
    Result<Conjugation> c = Conjugate(verb);
    EXPECT_TRUE(c.ok()) << verb << ": " << (c.ok() ? "" : c.error());
    return c.ok() ? std::move(*c) : Conjugation{};
}

// Collects every field in table order so that a whole page can be compared in one check. That
// order is Edit4, 3, 6, 2, 5, 7, 8, 9, followed by the tense fields.
std::vector<std::string> Fields(const Conjugation& c) {
    std::vector<std::string> fields;
    for (const ConjugationField field : kConjugationFields)
        fields.push_back(c[field]);
    return fields;
}

std::vector<std::string> Strings(std::initializer_list<const char*> texts) {
    return std::vector<std::string>(texts.begin(), texts.end());
}

// The expected texts follow table order, not Edit numbers: present participle, past participle,
// "having", past, present forms, future, "to have", infinitive, then the tenses.
TEST_F(RealLibrary, Take) {
    const Conjugation c = Conjugated("take");
    EXPECT_EQ(c.classText, "Nepravidelné");
    EXPECT_EQ(Fields(c), Strings({"taking",
                                  "taken",
                                  "having taken",
                                  "took",
                                  "take/takes",
                                  "will take",
                                  "to have taken",
                                  "take",
                                  "took",
                                  "was/were taking",
                                  "was/were taken",
                                  "was/were being taken",
                                  "had taken",
                                  "had been taking",
                                  "had been taken",
                                  "take/takes",
                                  "am/is/are taking",
                                  "am/is/are taken",
                                  "am/is/are being taken",
                                  "have/has taken",
                                  "have/has been taking",
                                  "have/has been taken",
                                  "will take",
                                  "will be taking",
                                  "will be taken",
                                  "will have taken",
                                  "will have been taking"}));
}

TEST_F(RealLibrary, RegularVerb) {
    const Conjugation c = Conjugated("stop");
    EXPECT_EQ(c.classText, "Pravidelné");
    EXPECT_EQ(Fields(c), Strings({"stopping",
                                  "stopped",
                                  "having stopped",
                                  "stopped",
                                  "stop/stops",
                                  "will stop",
                                  "to have stopped",
                                  "stop",
                                  "stopped",
                                  "was/were stopping",
                                  "was/were stopped",
                                  "was/were being stopped",
                                  "had stopped",
                                  "had been stopping",
                                  "had been stopped",
                                  "stop/stops",
                                  "am/is/are stopping",
                                  "am/is/are stopped",
                                  "am/is/are being stopped",
                                  "have/has stopped",
                                  "have/has been stopping",
                                  "have/has been stopped",
                                  "will stop",
                                  "will be stopping",
                                  "will be stopped",
                                  "will have stopped",
                                  "will have been stopping"}));
}

// The library splits the verb into "with" and "draw", and every field carries the prefix.
TEST_F(RealLibrary, DerivedVerb) {
    const Conjugation c = Conjugated("withdraw");
    EXPECT_EQ(c.classText, "Nepravidelné odvozené");
    EXPECT_EQ(c.prefix, "with");
    EXPECT_EQ(c.stem, "draw");
    EXPECT_EQ(Fields(c), Strings({"withdrawing",
                                  "withdrawn",
                                  "having withdrawn",
                                  "withdrew",
                                  "withdraw/withdraws",
                                  "will withdraw",
                                  "to have withdrawn",
                                  "withdraw",
                                  "withdrew",
                                  "was/were withdrawing",
                                  "was/were withdrawn",
                                  "was/were being withdrawn",
                                  "had withdrawn",
                                  "had been withdrawing",
                                  "had been withdrawn",
                                  "withdraw/withdraws",
                                  "am/is/are withdrawing",
                                  "am/is/are withdrawn",
                                  "am/is/are being withdrawn",
                                  "have/has withdrawn",
                                  "have/has been withdrawing",
                                  "have/has been withdrawn",
                                  "will withdraw",
                                  "will be withdrawing",
                                  "will be withdrawn",
                                  "will have withdrawn",
                                  "will have been withdrawing"}));
}

// These are spot checks by Edit number. Capitals come through as the library gives them ("WENT").
// The particle of a phrasal verb follows each form, including each "/" piece. "misunderstand" is
// split after "misunder".
TEST_F(RealLibrary, AlternativesPhrasalVerbsAndCapitals) {
    const struct {
        const char* verb;
        std::map<int, const char*> fields;
    } cases[] = {
        {"learn", {{2, "learnt/learned"}, {6, "having learnt/learned"}, {8, "to have learnt/learned"},
                   {21, "had learnt/learned"}}},
        {"misunderstand", {{2, "misunderstood"}, {7, "will misunderstand"}}},
        {"give up", {{2, "gave up"}, {3, "given up"}, {4, "giving up"}, {5, "give up/gives up"},
                     {7, "will give up"}, {8, "to have given up"}}},
        {"GO", {{2, "WENT"}, {18, "WAS/WERE GOING"}}},
        {"travel", {{2, "travelled/traveled"}, {18, "was/were travelling/traveling"}}},
    };
    for (const auto& c : cases) {
        const Conjugation conjugation = Conjugated(c.verb);
        for (const auto& [edit, text] : c.fields)
            EXPECT_EQ(conjugation[FieldOfEdit(edit)], text) << c.verb << " Edit" << edit;
    }
    EXPECT_EQ(Conjugated("misunderstand").prefix, "misunder");
}

// Budoucí čas comes from the library's future simple: for every verb of the
// irregular list and a few regular ones it is still "will " and the verb.
TEST_F(RealLibrary, FutureIsWillAndTheVerbForEveryVerbButTheModals) {
    std::vector<std::string> verbs = {"play", "stop", "travel", "study", "offer", "give up",
                                      "understand", "look after"};
    // InitLibrary runs before the list is read. Rows run from 1 to GetIrregularCount inclusive,
    // and column 0 is taken as the verb.
    Tolvex::InitLibrary();
    for (int row = 1; row <= Tolvex::GetIrregularCount(); ++row)
        verbs.push_back(Tolvex::GetIrregularCell(row, 0));
    for (const std::string& verb : verbs) {
        const Result<Conjugation> c = Conjugate(verb);
        ASSERT_TRUE(c.ok()) << verb;
        // future must be "will " + the infinitive and also equal the FutureSimple field, for every
        // verb in the list.
        EXPECT_EQ(c->future, "will " + c->presentInfinitive) << verb;
        EXPECT_EQ(c->future, c->tense(Tense::FutureSimple)) << verb;
    }
}

// base is empty whenever the typed form is conjugated as itself.
struct RecognisedCase {
    const char* typed;
    const char* stem; // of the verb conjugated
    const char* base; // the base column
    const char* note;
    const char* past; // Edit2
};

// A plain base verb such as "go" or "walk" gets no note and no base. Ambiguous forms are
// conjugated as typed and only their note names the other verb, so their past is the typed verb's
// own.
TEST_F(RealLibrary, RecognisedAndAmbiguousForms) {
    const RecognisedCase cases[] = {
        {"went", "go", "go", "went je minulý čas slovesa go", "went"},
        {"gone", "go", "go", "gone je příčestí minulé slovesa go", "went"},
        {"taken", "take", "take", "taken je příčestí minulé slovesa take", "took"},
        {"stopped", "stop", "stop", "stopped je minulý čas a příčestí minulé slovesa stop",
         "stopped"},
        {"studies", "study", "study", "studies je tvar přítomného času slovesa study", "studied"},
        {"bought", "buy", "buy", "bought je minulý čas a příčestí minulé slovesa buy", "bought"},
        {"travelled", "travel", "travel",
         "travelled je minulý čas a příčestí minulé slovesa travel", "travelled/traveled"},
        {"found", "found", "", "found je také minulý čas a příčestí minulé slovesa find",
         "founded"},
        {"saw", "saw", "", "saw je také minulý čas slovesa see", "sawed"},
        {"go", "go", "", "", "went"},
        {"walk", "walk", "", "", "walked"},
    };
    for (const RecognisedCase& r : cases) {
        SCOPED_TRACE(r.typed);
        const Conjugation c = Conjugated(r.typed);
        EXPECT_EQ(c.typed, r.typed);
        EXPECT_EQ(c.stem, r.stem);
        EXPECT_EQ(c.base, r.base);
        EXPECT_EQ(c.note, r.note);
        EXPECT_EQ(c.past, r.past);
    }
    // lay is a verb of its own too; the other reading is named. "left" is
    // no verb of its own in English: it is conjugated as leave.
    EXPECT_EQ(Conjugated("lay").stem, "lay");
    // "lay" is conjugated again here, and the note must name the other verb.
    EXPECT_NE(Conjugated("lay").note.find("slovesa lie"), std::string::npos);
    EXPECT_EQ(Conjugated("left").base, "leave");
}

// Whatever the library answers for a modal verb, the composition puts no
// "will" before it and shows no form twice ("can/can"). "need" and "dare"
// are also ordinary verbs ("will need" is English).
TEST_F(RealLibrary, ModalVerbsShowNoInventedForms) {
    // For a pure modal, no field may begin with "will <verb>". For every verb, no field may be
    // "<verb>/<verb>", end in "/" or a blank, or begin with "/".
    const struct {
        const char* verb;
        bool pureModal;
    } modals[] = {{"can", true},   {"could", true},  {"may", true},      {"might", true},
                  {"must", true},  {"shall", true},  {"should", true},   {"will", true},
                  {"would", true}, {"ought to", true}, {"need", false},  {"dare", false}};
    for (const auto& m : modals) {
        SCOPED_TRACE(m.verb);
        const Conjugation c = Conjugated(m.verb);
        EXPECT_EQ(c.presentInfinitive, m.verb);
        const std::string willModal = std::string("will ") + m.verb;
        for (const ConjugationField field : kConjugationFields) {
            const int edit = EditOfField(field);
            const std::string& f = c[field];
            if (m.pureModal) {
                // substr caps its length at the string's size, so fields shorter than the prefix
                // compare unequal and are accepted.
                EXPECT_NE(f.substr(0, willModal.size()), willModal) << "Edit" << edit;
            }
            EXPECT_NE(f, std::string(m.verb) + "/" + m.verb) << "Edit" << edit;
            EXPECT_TRUE(f.empty() || (f.back() != '/' && f.back() != ' ' && f.front() != '/'))
                << "Edit" << edit << ": " << f;
        }
    }
    const Conjugation can = Conjugated("can");
    EXPECT_EQ(can.present, "can");
    // The future of "can" is taken as the library's future simple, and it must contain "be able
    // to".
    EXPECT_EQ(can.future, can.tense(Tense::FutureSimple)); // the library's future simple
    EXPECT_NE(can.future.find("be able to"), std::string::npos) << can.future;
}

// Verbs that take no object have no passive: the library leaves those fields
// empty and the page shows them empty, with no auxiliary or "/" left over.
TEST_F(RealLibrary, PassiveFieldsOfVerbsWithoutObjectAreEmpty) {
    // These edits are the passive fields. Each verb listed must leave them all empty; "went" is
    // recognised and conjugated as its base verb. "take" must fill every one of them, so an empty
    // result is not mistaken for success.
    const int passiveEdits[] = {19, 20, 23, 12, 16, 15, 26};
    for (const char* verb : {"go", "arrive", "happen", "sleep", "die", "went"}) {
        const Conjugation c = Conjugated(verb);
        for (int edit : passiveEdits)
            EXPECT_EQ(c[FieldOfEdit(edit)], "") << verb << " Edit" << edit;
        EXPECT_NE(c.tense(Tense::PastContinuous), "") << verb; // the continuous stays
    }
    const Conjugation take = Conjugated("take");
    for (int edit : passiveEdits)
        EXPECT_NE(take[FieldOfEdit(edit)], "") << "take Edit" << edit;
}

TEST_F(RealLibrary, LongAndOddInput) {
    // The verb is cut to 255 characters first, and the regular past then adds "ed" to the cut
    // verb. The odd inputs are refused as empty, blank, control characters, a non-Latin character,
    // punctuation or a digit, while a Latin letter with an accent is accepted.
    const Conjugation c = Conjugated(std::string(300, 'a'));
    EXPECT_EQ(c.past, std::string(255, 'a') + "ed");
    EXPECT_EQ(c.presentInfinitive, std::string(255, 'a'));
    EXPECT_TRUE(c.cut);
    for (const char* odd : {"", "  ", "\x01\x02", "\xF0\x9F\x98\x80", "go!", "3"})
        EXPECT_FALSE(Conjugate(odd).ok()) << odd;
    EXPECT_TRUE(Conjugate("čau").ok());
}

} // namespace
