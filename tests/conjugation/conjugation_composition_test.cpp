// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The composition of a conjugation, the check of typed input and the
// wrappers, against a test double of the verb library.
#include "Conjugation.h"
#include "FakeTolvex.h"
#include "FieldOfEdit.h"
#include "TolvexWrappers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Ops = std::vector<std::string>;
using Fields = std::map<int, std::string>;

// Builds the expected operation log: the given leading operations, then the tense operation
// repeated kTenseCount times, one call per tense. For example, six leading names give a log of six
// plus kTenseCount entries, so no test has to spell out each tense call.
Ops Expected(const Ops& front, const char* tenseOperation) {
    Ops ops = front;
    ops.insert(ops.end(), kTenseCount, tenseOperation);
    return ops;
}

// Any refusal is recorded as a non-fatal failure that carries the error text. A default
// Conjugation is then returned, so the test goes on and its field checks fail visibly instead of
// dereferencing an empty Result.
Conjugation Conjugated(std::string_view verb) {
    Result<Conjugation> c = Conjugate(verb);
    EXPECT_TRUE(c.ok()) << verb << ": " << (c.ok() ? "" : c.error());
    return c.ok() ? std::move(*c) : Conjugation{};
}

// Only the listed fields are checked. Each one is keyed by the page's Edit number and mapped to a
// field through FieldOfEdit, so a field left out of the map is not compared at all.
void ExpectFields(const Conjugation& c, const Fields& expected) {
    for (const auto& [edit, text] : expected)
        EXPECT_EQ(c[FieldOfEdit(edit)], text) << "Edit" << edit;
}

// Checks that the field tables agree with each other. Edits 2 to kLastEdit each come from exactly
// one field and Edit0 from none. FieldIndex gives back a field's position in the table. The tense
// fields follow the form fields in enum order. TenseOfCode undoes TenseCode and answers nullopt
// for a code outside the table, such as 100.
TEST(FieldTables, CoverTheTwentySevenFieldsOnce) {
    // The page's fields Edit2 .. Edit28 show every result once.
    std::vector<int> seen(ConjugationLayout::kLastEdit + 1, 0);
    // seen has kLastEdit + 1 slots, so it can be indexed directly by the edit number.
    for (const ConjugationField field : kConjugationFields)
        ++seen[EditOfField(field)];
    EXPECT_EQ(seen[0], 0);
    for (int edit = 2; edit <= ConjugationLayout::kLastEdit; ++edit)
        EXPECT_EQ(seen[edit], 1) << edit;
    for (std::size_t i = 0; i < kConjugationFields.size(); ++i)
        EXPECT_EQ(FieldIndex(kConjugationFields[i]), i);
    // The tenses follow the forms in ascending tense code.
    for (std::size_t i = 1; i < kTenseCount; ++i)
        EXPECT_LT(kTenseCodes[i - 1], kTenseCodes[i]);
    // Tense i must sit at position kForms.size() + i: all forms come first, then the tenses in
    // enum order, and in ascending code order as checked just above.
    for (std::size_t i = 0; i < kTenseCount; ++i) {
        const auto tense = static_cast<Tense>(i);
        EXPECT_EQ(kConjugationFields[kForms.size() + i], TenseField(tense));
        EXPECT_EQ(TenseOfCode(TenseCode(tense)), tense);
    }
    EXPECT_EQ(TenseOfCode(100), std::nullopt);
}

// Class 0 takes the regular operations only. ClassifyVerb's prefix and stem are disregarded: the
// prefix comes out empty and the stem is the typed verb.
TEST(Conjugate, RegularVerbAsksOnlyTheRegularOperations) {
    FakeTolvex fake;
    fake.verbClass = 0;
    fake.prefix = "ignored";
    fake.stem = "ignored";
    fake.answers["GetRegularPast"] = {"played"};
    fake.answers["GetRegularPastParticiple"] = {"played"};
    fake.answers["GetRegularPresentParticiple"] = {"playing"};
    fake.answers["GetPresentForms"] = {"play", "plays"};
    // A tense answer is a triple (auxiliary, form, alternative). For example, {"was/were",
    // "playing", ""} is shown as "was/were playing", and {"", "play", "plays"} is shown as
    // "play/plays".
    fake.tenses[110] = {"", "played", ""};
    fake.tenses[111] = {"was/were", "playing", ""};
    fake.tenses[130] = {"", "play", "plays"};
    fake.tenses[150] = {"will", "play", ""};

    const Conjugation c = Conjugated("play");

    // The six leading calls must come in this order. Then there is one tense call per tense,
    // starting at index 6 in kTenseCodes order, as the loop below checks.
    EXPECT_EQ(fake.Operations(),
              Expected({"FindBaseVerb", "ClassifyVerb", "GetRegularPast", "GetRegularPastParticiple",
                        "GetRegularPresentParticiple", "GetPresentForms"},
                       "GetRegularTense"));
    for (std::size_t i = 0; i < kTenseCount; ++i)
        EXPECT_EQ(fake.calls[6 + i].tense, kTenseCodes[i]);
    for (const auto& call : fake.calls)
        EXPECT_EQ(call.verb, "play") << call.operation;
    EXPECT_TRUE(c.classTextSet);
    EXPECT_EQ(c.classText, "Pravidelné");
    EXPECT_EQ(c.prefix, "");
    EXPECT_EQ(c.stem, "play");
    EXPECT_EQ(c.base, "");
    EXPECT_EQ(c.note, "");
    // Edit6 and Edit8 put "having " and "to have " before the past participle ("played"). Edit7 is
    // the future tense answer. Edit9 is the verb itself.
    ExpectFields(c, {{2, "played"},
                     {3, "played"},
                     {4, "playing"},
                     {5, "play/plays"},
                     {6, "having played"},
                     {7, "will play"},
                     {8, "to have played"},
                     {9, "play"},
                     {17, "played"},
                     {18, "was/were playing"},
                     {10, "play/plays"},
                     {24, "will play"}});
}

// Class 2 is derived: ClassifyVerb gets the typed verb, every later call gets the stem, and the
// prefix is put before every piece of every answer.
TEST(Conjugate, DerivedVerbAsksForTheStemAndPutsThePrefixEverywhere) {
    FakeTolvex fake;
    fake.verbClass = 2;
    fake.prefix = "under";
    fake.stem = "stand";
    fake.answers["GetIrregularPast"] = {"stood", ""};
    fake.answers["GetIrregularPastParticiple"] = {"stood", "stood"};
    fake.answers["GetIrregularPresentParticiple"] = {"standing"};
    fake.answers["GetPresentForms"] = {"stand", "stands"};
    fake.tenses[110] = {"", "stood", ""};
    fake.tenses[112] = {"was/were", "stood", ""};
    fake.tenses[130] = {"", "stand", "stands"};
    fake.tenses[150] = {"will", "stand", ""};
    // Form and alternative differ, so both are kept and both get the prefix: "will have been " +
    // "under" + "standing" + "/" + "under" + "standin".
    fake.tenses[161] = {"will have been", "standing", "standin"};

    const Conjugation c = Conjugated("understand");

    EXPECT_EQ(fake.Operations(),
              Expected({"FindBaseVerb", "ClassifyVerb", "GetIrregularPast",
                        "GetIrregularPastParticiple", "GetIrregularPresentParticiple",
                        "GetPresentForms"},
                       "GetIrregularTense"));
    EXPECT_EQ(fake.calls[1].verb, "understand");
    for (std::size_t i = 2; i < fake.calls.size(); ++i)
        EXPECT_EQ(fake.calls[i].verb, "stand") << fake.calls[i].operation;
    EXPECT_EQ(c.classText, "Nepravidelné odvozené");
    EXPECT_EQ(c.prefix, "under");
    EXPECT_EQ(c.stem, "stand");
    // Worked example: GetIrregularPast answers {"stood", ""}, which gives "under" + "stood" =
    // "understood"; the empty alternative adds no "/".
    ExpectFields(c, {{2, "understood"},
                     {3, "understood"}, // alternative equal to the form: once
                     {4, "understanding"},
                     {5, "understand/understands"},
                     {6, "having understood"},
                     {7, "will understand"},
                     {8, "to have understood"},
                     {9, "understand"},
                     {17, "understood"},
                     {19, "was/were understood"},
                     {10, "understand/understands"},
                     {24, "will understand"},
                     {28, "will have been understanding/understandin"}});
}

// The joining rule: Prefix + Form, and "/" + Prefix + Alternative for a real
// alternative; the prefix never stands alone.
TEST(Conjugate, JoinsFormsWithThePrefixOnBothSides) {
    // Each case feeds the same form and alternative both to GetIrregularPast and to tense 110. It
    // expects one joined text in both c.past and the PastSimple field, so one joining rule serves
    // both. A null form reads as empty, so "x" joins directly to "alt" with no "/".
    const struct {
        const char* prefix;
        const char* form;
        const char* alternative;
        const char* joined;
    } cases[] = {
        {"", "took", "", "took"},
        {"", "learnt", "learned", "learnt/learned"},
        {"", "took", "took", "took"},      // equal to the form: none
        {"", "Took", "took", "Took/took"}, // the comparison is exact
        {"under", "stood", "", "understood"},
        {"under", "stood", "stood", "understood"},
        {"re", "learnt", "learned", "relearnt/relearned"},
        {"", "", "", ""},
        {"x", "", "", ""},
        {"x", nullptr, "alt", "xalt"},
    };
    for (const auto& j : cases) {
        FakeTolvex fake;
        // A non-empty prefix needs class 2, the only class whose prefix is used here. An empty
        // prefix runs under class 1.
        fake.verbClass = *j.prefix ? 2 : 1;
        fake.prefix = j.prefix;
        fake.stem = "stem";
        fake.answers["GetIrregularPast"] = {j.form, j.alternative};
        fake.tenses[110] = {"", j.form, j.alternative};
        const Conjugation c = Conjugated("verb");
        EXPECT_EQ(c.past, j.joined) << j.prefix << " " << (j.form ? j.form : "(null)");
        EXPECT_EQ(c.tense(Tense::PastSimple), j.joined)
            << j.prefix << " " << (j.form ? j.form : "(null)");
    }
}

// Fields are put together from the library's own Windows-1250 texts: every
// piece of them comes out as UTF-8, the prefix included.
TEST(Conjugate, LibraryTextsBeyondAsciiComeOutAsUtf8InEveryPiece) {
    // The fake answers in Windows-1250 bytes, while every expected field is UTF-8. The prefix is
    // converted and then put before each "/" piece and after the auxiliary, as in "bude příjít".
    FakeTolvex fake;
    fake.verbClass = 2;
    fake.prefix = "p\xf8\xed"; // "pří"
    fake.stem = "stem";
    fake.answers["GetIrregularPast"] = {"\x9ail", "\xe8" "ek"};
    fake.answers["GetIrregularPresentParticiple"] = {"jdouc\xed"};
    fake.answers["GetPresentForms"] = {"jdu", "jde\x9a"};
    fake.tenses[110] = {"", "\x9ail", ""};
    fake.tenses[111] = {"b\xfdval", "jdouc\xed", "\xe8" "ekaj\xed" "c\xed"};
    fake.tenses[150] = {"bude", "j\xedt", ""};
    const Conjugation c = Conjugated("verb");
    EXPECT_EQ(c.prefix, "pří");
    ExpectFields(c, {{2, "příšil/příček"},
                     {4, "příjdoucí"},
                     {5, "příjdu/příjdeš"},
                     {17, "příšil"},
                     {18, "býval příjdoucí/příčekající"},
                     {24, "bude příjít"},
                     {7, "bude příjít"}});
}

// The command line conjugates thousands of verbs into one Conjugation:
// nothing of a verb may stay behind for the next, and refused text leaves
// the last conjugation as it was.
TEST(ConjugateInto, ConjugatesLikeConjugateWhateverWasThereBefore) {
    // One Conjugation is filled twice: first by a recognised derived form, which sets base and
    // note, then by a plain verb. Afterwards each member must equal a fresh Conjugate of the
    // second verb.
    Conjugation reused;
    {
        FakeTolvex fake;
        fake.verbClass = 2;
        fake.prefix = "under";
        fake.stem = "stand";
        fake.base = "understand";
        fake.formKind = 1;
        fake.answers["GetIrregularPast"] = {"stood", "standed"};
        for (const int code : kTenseCodes)
            fake.tenses[code] = {"will have been", "standing", "standin"};
        // The fake's base differs from the typed text and formKind is 1, so the first run has a
        // non-empty base and note that the second run must clear.
        ASSERT_TRUE(ConjugateInto("understood", reused).ok());
        EXPECT_FALSE(reused.base.empty());
        EXPECT_FALSE(reused.note.empty());
    }
    FakeTolvex fake;
    fake.verbClass = 7; // outside 0..2: no class text
    fake.prefix = "";
    fake.stem = "go";
    fake.answers["GetIrregularPast"] = {"went", ""};
    fake.tenses[130] = {"", "go", "goes"};
    ASSERT_TRUE(ConjugateInto("go", reused).ok());
    const Conjugation fresh = Conjugated("go");
    // Every member is compared, including every field, so no value from the first verb can survive
    // unnoticed.
    EXPECT_EQ(reused.typed, fresh.typed);
    EXPECT_EQ(reused.cut, fresh.cut);
    EXPECT_EQ(reused.base, fresh.base);
    EXPECT_EQ(reused.note, fresh.note);
    EXPECT_EQ(reused.verbClass, fresh.verbClass);
    EXPECT_EQ(reused.classTextSet, fresh.classTextSet);
    EXPECT_EQ(reused.classText, fresh.classText);
    EXPECT_EQ(reused.prefix, fresh.prefix);
    EXPECT_EQ(reused.stem, fresh.stem);
    for (const ConjugationField field : kConjugationFields)
        EXPECT_EQ(reused[field], fresh[field]) << "Edit" << EditOfField(field);

    // A refused verb returns the error without touching the target: typed and past still hold the
    // values from "go".
    const Result<Done> refused = ConjugateInto("go!", reused);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), "„go!“ není anglické sloveso: obsahuje znak „!“.");
    EXPECT_EQ(reused.typed, "go");
    EXPECT_EQ(reused.past, "went");
}

// "having " and "to have " stand once, before the whole joined participle, not before each "/"
// piece.
TEST(Conjugate, HavingAndToHaveAppearOnceBeforeAParticipleWithAlternative) {
    FakeTolvex fake;
    fake.verbClass = 2;
    fake.prefix = "re";
    fake.stem = "learn";
    fake.answers["GetIrregularPastParticiple"] = {"learnt", "learned"};
    const Conjugation c = Conjugated("relearn");
    ExpectFields(c, {{3, "relearnt/relearned"},
                     {6, "having relearnt/relearned"},
                     {8, "to have relearnt/relearned"}});
}

// Nothing the library leaves empty is dressed up: no "having ", "to have ",
// lone "/", prefix or auxiliary around nothing.
TEST(Conjugate, FieldsTheLibraryLeavesEmptyStayEmpty) {
    // For each of the classes 0 to 2, the fake leaves every form empty and gives each tense only
    // an auxiliary. An auxiliary with no form is dropped, and so is the prefix, so each field
    // stays empty.
    for (const int verbClass : {0, 1, 2}) {
        SCOPED_TRACE(verbClass);
        FakeTolvex fake;
        fake.verbClass = verbClass;
        fake.prefix = "over";
        fake.stem = "do";
        for (const int code : kTenseCodes)
            fake.tenses[code] = {"will have been", "", ""};
        const Conjugation c = Conjugated("overdo");
        for (const ConjugationField field : kConjugationFields) {
            // The infinitive field is built from the verb itself, not from a library answer, so it
            // is never empty here.
            if (field == FormField(&Conjugation::presentInfinitive))
                continue; // the verb itself
            EXPECT_EQ(c[field], "") << "Edit" << EditOfField(field);
        }
    }
}

// Null pointers and empty strings are treated alike, in any of the three slots. An auxiliary with
// no form, as for 112, 113 and 122, gives an empty field rather than a bare auxiliary.
TEST(Conjugate, PassiveFieldsOfAVerbWithoutObjectStayEmpty) {
    FakeTolvex fake;
    fake.verbClass = 0;
    fake.answers["GetRegularPastParticiple"] = {"arrived"};
    fake.tenses[111] = {"was/were", "arriving", ""};
    fake.tenses[112] = {"was/were", "", ""};
    fake.tenses[113] = {"was/were being", nullptr, nullptr};
    fake.tenses[122] = {"had been", "", nullptr};
    fake.tenses[132] = {"", "", ""};
    fake.tenses[152] = {nullptr, nullptr, nullptr};
    const Conjugation c = Conjugated("arrive");
    ExpectFields(c, {{18, "was/were arriving"}, {19, ""}, {20, ""}, {23, ""}, {12, ""}, {26, ""}});
}

TEST(Conjugate, BlankRulesOfTheTenseFields) {
    FakeTolvex fake;
    fake.verbClass = 1;
    fake.prefix = "";
    fake.stem = "go";
    fake.tenses[110] = {"had", "went", ""}; // an auxiliary for 110 is not shown
    // The auxiliary of 130 is dropped as well, so only "go/goes" is shown.
    fake.tenses[130] = {"do", "go", "goes"};
    fake.tenses[111] = {"", "going", ""}; // empty auxiliary: no blank before the form
    // 112 answers nothing at all (null pointers): nothing to show
    const Conjugation c = Conjugated("go");
    // Edit19 is empty because the fake has no answer for 112, which reaches the composition as
    // null pointers.
    ExpectFields(c, {{17, "went"}, {10, "go/goes"}, {18, "going"}, {19, ""}});
}

// The two present forms are joined like a form and its alternative. A second form that is empty or
// equal to the first is dropped, and null reads as empty.
TEST(Conjugate, PresentFormsJoinedLikeAlternatives) {
    const struct {
        const char* first;
        const char* second;
        const char* shown;
    } cases[] = {
        {"walk", "walks", "walk/walks"},
        {"can", "can", "can"}, // a modal: one form, not "can/can"
        {"must", "", "must"},
        {nullptr, nullptr, ""},
    };
    for (const auto& p : cases) {
        FakeTolvex fake;
        fake.verbClass = 1;
        fake.answers["GetPresentForms"] = {p.first, p.second};
        EXPECT_EQ(Conjugated("x").present, p.shown) << p.shown;
    }
}

// A modal verb through the composition, field by field, with answers like
// the library's: the composition adds nothing that makes "will can".
TEST(Conjugate, ModalVerbGetsNothingAddedThatEnglishLacks) {
    // Every field of the page is listed; the ASSERT on the sizes ensures that none is left
    // unchecked. Edit7 is the tense-150 answer, not "will " + "can". An alternative that holds "/"
    // itself ("was/were able to") is kept as given.
    FakeTolvex fake;
    fake.verbClass = 1;
    fake.prefix = "";
    fake.stem = "can";
    fake.answers["GetIrregularPast"] = {"could", "was/were able to"};
    fake.answers["GetIrregularPastParticiple"] = {"been able to", ""};
    fake.answers["GetIrregularPresentParticiple"] = {"being able to"};
    fake.answers["GetPresentForms"] = {"can", "can"};
    fake.tenses[110] = {"", "could", "was/were able to"};
    fake.tenses[120] = {"had", "been able to", ""};
    fake.tenses[130] = {"", "can", ""};
    fake.tenses[140] = {"have/has", "been able to", ""};
    fake.tenses[150] = {"will", "be able to", ""};
    fake.tenses[160] = {"will have", "been able to", ""};
    const Conjugation c = Conjugated("can");
    const Fields expected = {
        {4, "being able to"},
        {3, "been able to"},
        {6, "having been able to"},
        {2, "could/was/were able to"},
        {5, "can"},
        {7, "will be able to"},
        {8, "to have been able to"},
        {9, "can"},
        {17, "could/was/were able to"},
        {18, ""},
        {19, ""},
        {20, ""},
        {21, "had been able to"},
        {22, ""},
        {23, ""},
        {10, "can"},
        {11, ""},
        {12, ""},
        {16, ""},
        {13, "have/has been able to"},
        {14, ""},
        {15, ""},
        {24, "will be able to"},
        {25, ""},
        {26, ""},
        {27, "will have been able to"},
        {28, ""},
    };
    ASSERT_EQ(expected.size(), kConjugationFields.size());
    ExpectFields(c, expected);
}

// future is the tense-150 answer as it stands. When that answer is empty, future stays empty and
// no "will " is added.
TEST(Conjugate, FutureIsTheLibrarysFutureSimple) {
    FakeTolvex fake;
    fake.verbClass = 0;
    fake.tenses[150] = {"will", "walk", ""};
    EXPECT_EQ(Conjugated("walk").future, "will walk");
    // The same fake is still active, so the second Conjugated call reads the changed answer.
    fake.tenses[150] = {"", "", ""};
    EXPECT_EQ(Conjugated("walk").future, "");
}

// A class above 2 uses the irregular operations, but every call gets the typed verb instead of the
// stem. The prefix is still applied ("p" + "ran" = "pran", "p" + "typed"), and no class text is
// set.
TEST(Conjugate, ClassAboveTwoTakesTheIrregularPathWithoutTheStem) {
    FakeTolvex fake;
    fake.verbClass = 5;
    fake.prefix = "p";
    fake.stem = "stem";
    fake.answers["GetIrregularPast"] = {"ran", ""};
    const Conjugation c = Conjugated("typed");
    EXPECT_FALSE(c.classTextSet);
    EXPECT_EQ(c.classText, "");
    EXPECT_EQ(c.prefix, "p");
    EXPECT_EQ(c.stem, "stem");
    for (const auto& call : fake.calls)
        EXPECT_EQ(call.verb, "typed") << call.operation;
    EXPECT_EQ(fake.calls[2].operation, "GetIrregularPast");
    EXPECT_EQ(fake.calls.back().operation, "GetIrregularTense");
    EXPECT_EQ(c.past, "pran");
    EXPECT_EQ(c.presentInfinitive, "ptyped");
}

// A negative class uses the regular operations, drops the prefix and uses the typed verb as the
// stem.
TEST(Conjugate, NegativeClassTakesTheRegularPathWithoutPrefix) {
    FakeTolvex fake;
    fake.verbClass = -1;
    fake.prefix = "p";
    fake.stem = "stem";
    fake.answers["GetRegularPast"] = {"typeded"};
    const Conjugation c = Conjugated("typed");
    EXPECT_FALSE(c.classTextSet);
    EXPECT_EQ(c.prefix, "");
    EXPECT_EQ(c.stem, "typed");
    EXPECT_EQ(fake.calls[2].operation, "GetRegularPast");
    EXPECT_EQ(c.past, "typeded");
}

// The verb is neither trimmed nor changed in case before the first two calls, which see the text
// byte for byte.
TEST(Conjugate, TakesTheVerbExactlyAsTyped) {
    FakeTolvex fake;
    Conjugated("  To Go ");
    EXPECT_EQ(fake.calls[0].verb, "  To Go ");
    EXPECT_EQ(fake.calls[1].verb, "  To Go ");
}

// ------------------------------------------------- recognised forms

struct FormCase {
    const char* typed;
    const char* base; // FindBaseVerb's answer
    // These are bit flags, combined with "|" in the cases below. A case that includes 16 is
    // conjugated as typed, and its note says the form is also that of the other verb.
    int formKind;
    const char* conjugated; // the verb asked for after the recognition
    // This is empty whenever the typed verb itself is conjugated.
    const char* baseColumn;
    const char* note;
};

// FindBaseVerb always sees the typed text, and every later call sees the verb that was chosen. The
// base is used when it is non-empty and not equal to the typed text, even with formKind 0. An
// empty or null base, a base equal to the text, or bit 16 keeps the typed verb. The note quotes
// the typed text without its surrounding blanks.
TEST(Conjugate, RecognisedFormsAreConjugatedAsTheirBaseVerb) {
    const FormCase cases[] = {
        {"went", "go", 1, "go", "go", "went je minulý čas slovesa go"},
        {"bought", "buy", 3, "buy", "buy", "bought je minulý čas a příčestí minulé slovesa buy"},
        {"gone", "go", 2, "go", "go", "gone je příčestí minulé slovesa go"},
        {"taking", "take", 4, "take", "take", "taking je příčestí přítomné slovesa take"},
        {"studies", "study", 8, "study", "study", "studies je tvar přítomného času slovesa study"},
        {"cut", "cut", 3, "cut", "", ""}, // the base verb itself
        {"xyz", "", 0, "xyz", "", ""},
        {"xyz", nullptr, 5, "xyz", "", ""},
        {"odd", "add", 0, "add", "add", "odd je tvar slovesa add"},
        {"put", "put", 0, "put", "", ""},
        {"wex", "wax", 1 | 2 | 4, "wax", "wax",
         "wex je minulý čas, příčestí minulé a příčestí přítomné slovesa wax"},
        // Also a verb of its own: conjugated itself, the other reading named.
        {"found", "find", 16 | 1 | 2, "found", "",
         "found je také minulý čas a příčestí minulé slovesa find"},
        {"saw", "see", 16 | 1, "saw", "", "saw je také minulý čas slovesa see"},
        {"lay", "lie", 16 | 1, "lay", "", "lay je také minulý čas slovesa lie"},
        {"left", "leave", 16 | 3, "left", "", "left je také minulý čas a příčestí minulé slovesa leave"},
        {" went ", "go", 1, "go", "go", "went je minulý čas slovesa go"},
    };
    for (const FormCase& f : cases) {
        SCOPED_TRACE(f.typed);
        FakeTolvex fake;
        fake.base = f.base;
        fake.formKind = f.formKind;
        const Conjugation c = Conjugated(f.typed);
        // The call count is asserted first, so that indexing calls[0] and looping over the later
        // calls are both meaningful.
        ASSERT_GT(fake.calls.size(), 2u);
        EXPECT_EQ(fake.calls[0].operation, "FindBaseVerb");
        EXPECT_EQ(fake.calls[0].verb, f.typed);
        for (std::size_t i = 1; i < fake.calls.size(); ++i)
            EXPECT_EQ(fake.calls[i].verb, f.conjugated) << fake.calls[i].operation;
        EXPECT_EQ(c.typed, f.typed);
        EXPECT_EQ(c.base, f.baseColumn);
        EXPECT_EQ(c.note, f.note);
        EXPECT_EQ(c.stem, f.conjugated);
        EXPECT_EQ(c.presentInfinitive, f.conjugated);
    }
}

// ------------------------------------------------- refused input

TEST(Conjugate, RefusesTextThatCannotBeAVerbWithoutAskingTheLibrary) {
    // The checks run before any library call, and each refusal names the first offending thing: a
    // listed punctuation mark, a digit, a misplaced hyphen, a control character by its U+ code, a
    // letter outside English or an invalid byte. The last case shows that the quoted verb is
    // shortened to 30 characters followed by "…".
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"", "Není zadáno žádné sloveso."},
        {"   ", "Není zadáno žádné sloveso."},
        {"go!", "„go!“ není anglické sloveso: obsahuje znak „!“."},
        {"go?", "„go?“ není anglické sloveso: obsahuje znak „?“."},
        {"g.o", "„g.o“ není anglické sloveso: obsahuje znak „.“."},
        {"go,", "„go,“ není anglické sloveso: obsahuje znak „,“."},
        {"'go", "„'go“ není anglické sloveso: obsahuje znak „'“."},
        {"g0", "„g0“ není anglické sloveso: obsahuje číslici."},
        {"2 go", "„2 go“ není anglické sloveso: obsahuje číslici."},
        {"-go", "„-go“ není anglické sloveso: spojovník může stát jen mezi písmeny."},
        {"go-", "„go-“ není anglické sloveso: spojovník může stát jen mezi písmeny."},
        {"go--on", "„go--on“ není anglické sloveso: spojovník může stát jen mezi písmeny."},
        {"go -on", "„go -on“ není anglické sloveso: spojovník může stát jen mezi písmeny."},
        {"to\tgo", "„to\tgo“ není anglické sloveso: obsahuje znak U+0009."},
        {"жить", "„жить“ není anglické sloveso: obsahuje znak „ж“."},
        {"go\xF0\x9F\x98\x80", "„go\xF0\x9F\x98\x80“ není anglické sloveso: obsahuje znak „\xF0\x9F\x98\x80“."},
        {"go\xff", "„go\xff" "“ není anglické sloveso: obsahuje znak (neplatný bajt)."},
        {"abcdefghijklmnopqrstuvwxyzabcdefghij!",
         "„abcdefghijklmnopqrstuvwxyzabcd…“ není anglické sloveso: obsahuje znak „!“."},
    };
    for (const auto& r : cases) {
        FakeTolvex fake;
        const Result<Conjugation> c = Conjugate(r.typed);
        ASSERT_FALSE(c.ok()) << r.typed;
        EXPECT_EQ(c.error(), r.message);
        EXPECT_TRUE(fake.calls.empty()) << r.typed;
    }
}

// Accepted inputs include Latin letters with accents, blanks between words or around the verb, a
// single hyphen between letters, and a one-letter verb.
TEST(Conjugate, AcceptsLettersBlanksBetweenWordsAndHyphensInsideCompounds) {
    for (const char* typed : {"go", "GO", "give up", "put up with", "deep-freeze", "sauté",
                              "  To Go ", "re-cover", "x"}) {
        FakeTolvex fake;
        EXPECT_TRUE(Conjugate(typed).ok()) << typed;
    }
}

// ------------------------------------------------- length

TEST(Conjugate, CutsTheVerbToTheLibrarysLengthBeforeComposing) {
    // A 300-character verb is cut to 255 characters before anything is composed. cut is set, and
    // every library call gets the cut text.
    FakeTolvex fake;
    const Conjugation c = Conjugated(std::string(300, 'a'));
    EXPECT_TRUE(c.cut);
    EXPECT_EQ(c.typed, std::string(255, 'a'));
    EXPECT_EQ(c.presentInfinitive, std::string(255, 'a'));
    for (const auto& call : fake.calls)
        EXPECT_EQ(call.verb, std::string(255, 'a')) << call.operation;

    // Characters, not bytes: 255 of the two-byte "č".
    std::string czech;
    // There are 300 two-byte characters, so keeping 255 of them keeps 510 bytes of UTF-8. The
    // library receives one code-page byte per character, so the cut counts characters, not bytes.
    for (int i = 0; i < 300; ++i)
        czech += "č";
    // The same fake keeps logging, so the old calls are cleared before front() is read.
    fake.calls.clear();
    const Conjugation d = Conjugated(czech);
    EXPECT_EQ(d.typed, czech.substr(0, 510));
    EXPECT_EQ(fake.calls.front().verb, std::string(255, '\xe8'));

    // Exactly 255 characters are not cut. The "!!!" after them is removed before the check, so the
    // text is accepted.
    EXPECT_FALSE(Conjugated(std::string(255, 'b')).cut);
    // What lies beyond the 255th character is not looked at.
    EXPECT_TRUE(Conjugate(std::string(255, 'b') + "!!!").ok());
}

// ------------------------------------------------- wrappers

TEST(Wrappers, ReadNullAsEmptyAndDecodeWindows1250) {
    // The wrappers turn null into an empty string and return the library's bytes unchanged;
    // decoding happens only when fields are composed. In this test the fake's prefix, stem and
    // base were left unset or set to null, and they come back empty.
    FakeTolvex fake;
    fake.answers["GetIrregularPast"] = {nullptr, "\xe8\xed\xf8"};
    const Tolvex::FormPair past = Tolvex::GetIrregularPast("x");
    EXPECT_EQ(past.form, "");
    EXPECT_EQ(past.alternative, "\xe8\xed\xf8"); // the library's own text
    fake.verbClass = 1;
    EXPECT_EQ(Conjugated("x").past, "číř"); // decoded as it is composed
    EXPECT_EQ(Tolvex::GetIrregularCell(1, 0), "cell");
    EXPECT_EQ(Tolvex::GetIrregularCell(2, 0), "");
    fake.verbClass = 2;
    const Tolvex::Classification c = Tolvex::ClassifyVerb("x");
    EXPECT_EQ(c.verbClass, 2);
    EXPECT_EQ(c.prefix, "");
    EXPECT_EQ(c.stem, "");
    fake.base = nullptr;
    EXPECT_EQ(Tolvex::FindBaseVerb("x").base, "");
}

// The verb is converted from UTF-8 to the code page before each call. Each unmappable character or
// broken byte becomes one '?', and the result is cut to 255 characters. For example, 200 four-byte
// characters become 200 '?', so only 55 of the 100 'c' remain.
TEST(Wrappers, EncodeTheVerbAsWindows1250CutTo255Characters) {
    FakeTolvex fake;
    Tolvex::GetRegularPast("žít");
    EXPECT_EQ(fake.calls.back().verb, "\x9e\xedt");
    // A character the code page lacks, or a broken byte, is one '?'.
    Tolvex::GetRegularPast("a\xF0\x9F\x98\x80" "b\xff" "z");
    EXPECT_EQ(fake.calls.back().verb, "a?b?z");
    std::string wide;
    for (int i = 0; i < 200; ++i)
        wide += "\xF0\x9F\x98\x80";
    Tolvex::GetRegularPast(wide + std::string(100, 'c'));
    EXPECT_EQ(fake.calls.back().verb, std::string(200, '?') + std::string(55, 'c'));
    Tolvex::GetRegularPast("");
    EXPECT_EQ(fake.calls.back().verb, "");
}

// Answers far longer than the verb come out whole.
TEST(Conjugate, AnswersLongerThanTheVerbKeepEveryField) {
    // The 255-character limit applies only to the verb sent to the library. A 400-character answer
    // is kept whole in each field, including after an auxiliary and before "/alt".
    const std::string longForm(400, 'f');
    FakeTolvex fake;
    fake.verbClass = 1;
    fake.prefix = "";
    fake.stem = "go";
    fake.answers["GetIrregularPast"] = {longForm.c_str(), "went"};
    fake.answers["GetIrregularPastParticiple"] = {longForm.c_str(), ""};
    fake.answers["GetIrregularPresentParticiple"] = {"going"};
    for (const int code : kTenseCodes)
        fake.tenses[code] = {"had been", longForm.c_str(), "alt"};
    const Conjugation c = Conjugated("go");
    ExpectFields(c, {{2, longForm + "/went"},
                     {6, "having " + longForm},
                     {4, "going"},
                     {17, longForm + "/alt"},
                     {28, "had been " + longForm + "/alt"},
                     {9, "go"}});
}

} // namespace
