// The composition of a conjugation and the wrappers, against a test double of
// the verb library.
#include "Conjugation.h"
#include "FakeTolvex.h"
#include "TolvexWrappers.h"
#include "Windows1250.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Ops = std::vector<std::string>;

struct JoinCase {
    const char* prefix;
    const char* form;
    const char* alternative;
    const char* joined;
};

TEST(JoinForms, JoinsARealAlternativeWithThePrefixOnBothSides) {
    const JoinCase cases[] = {
        {"", "took", "", "took"},
        {"", "learnt", "learned", "learnt/learned"},
        {"", "took", "took", "took"},         // equal to the form: none
        {"", "Took", "took", "Took/took"},    // the comparison is exact
        {"under", "stood", "", "understood"}, //
        {"under", "stood", "stood", "understood"},
        {"re", "learnt", "learned", "relearnt/relearned"},
        {"", "", "", ""},
        {"x", "", "", "x"},
    };
    for (const JoinCase& c : cases)
        EXPECT_EQ(JoinForms(QString::fromUtf8(c.prefix), QString::fromUtf8(c.form),
                            QString::fromUtf8(c.alternative)),
                  QString::fromUtf8(c.joined))
            << c.prefix << " " << c.form << " " << c.alternative;
}

TEST(ClassText, NamesTheThreeClassesAndNothingElse) {
    EXPECT_EQ(ClassText(0), QStringLiteral("Pravidelné"));
    EXPECT_EQ(ClassText(1), QStringLiteral("Nepravidelné"));
    EXPECT_EQ(ClassText(2), QStringLiteral("Nepravidelné odvozené"));
    EXPECT_EQ(ClassText(-1), QString());
    EXPECT_EQ(ClassText(3), QString());
}

TEST(FieldTables, CoverTheTwentySevenFieldsOnce) {
    std::vector<int> seen(kLastResultEdit + 1, 0);
    for (int edit : kFieldOrder)
        ++seen[edit];
    for (int edit = kFirstResultEdit; edit <= kLastResultEdit; ++edit)
        EXPECT_EQ(seen[edit], 1) << edit;
    for (std::size_t i = 1; i < kTenseFields.size(); ++i)
        EXPECT_LT(kTenseFields[i - 1].code, kTenseFields[i].code);
    for (std::size_t i = 0; i < kTenseFields.size(); ++i)
        EXPECT_EQ(kFieldOrder[8 + i], kTenseFields[i].edit);
}

Ops Expected(const Ops& front, const char* tenseOperation) {
    Ops ops = front;
    ops.insert(ops.end(), kTenseFields.size(), tenseOperation);
    return ops;
}

TEST(Conjugate, RegularVerbAsksOnlyTheRegularOperations) {
    FakeTolvex fake;
    fake.verbClass = 0;
    fake.prefix = "ignored";
    fake.stem = "ignored";
    fake.answers["GetRegularPast"] = {"played"};
    fake.answers["GetRegularPastParticiple"] = {"played"};
    fake.answers["GetRegularPresentParticiple"] = {"playing"};
    fake.answers["GetPresentForms"] = {"play", "plays"};
    fake.tenses[110] = {"", "played", ""};
    fake.tenses[111] = {"was/were", "playing", ""};
    fake.tenses[130] = {"", "play", "plays"};
    fake.tenses[150] = {"will", "play", ""};

    const Conjugation c = Conjugate(QStringLiteral("play"));

    EXPECT_EQ(fake.Operations(),
              Expected({"ClassifyVerb", "GetRegularPast", "GetRegularPastParticiple",
                        "GetRegularPresentParticiple", "GetPresentForms"},
                       "GetRegularTense"));
    for (std::size_t i = 0; i < kTenseFields.size(); ++i)
        EXPECT_EQ(fake.calls[5 + i].tense, kTenseFields[i].code);
    for (const auto& call : fake.calls)
        EXPECT_EQ(call.verb, "play") << call.operation;
    EXPECT_TRUE(c.classTextSet);
    EXPECT_EQ(c.classText, QStringLiteral("Pravidelné"));
    EXPECT_EQ(c.prefix, QString());
    EXPECT_EQ(c.stem, QStringLiteral("play"));
    EXPECT_EQ(c.editText(2), QStringLiteral("played"));
    EXPECT_EQ(c.editText(3), QStringLiteral("played"));
    EXPECT_EQ(c.editText(4), QStringLiteral("playing"));
    EXPECT_EQ(c.editText(5), QStringLiteral("play/plays"));
    EXPECT_EQ(c.editText(6), QStringLiteral("having played"));
    EXPECT_EQ(c.editText(7), QStringLiteral("will play"));
    EXPECT_EQ(c.editText(8), QStringLiteral("have/has played"));
    EXPECT_EQ(c.editText(9), QStringLiteral("play"));
    EXPECT_EQ(c.editText(17), QStringLiteral("played"));
    EXPECT_EQ(c.editText(18), QStringLiteral("was/were playing"));
    EXPECT_EQ(c.editText(10), QStringLiteral("play/plays"));
    EXPECT_EQ(c.editText(24), QStringLiteral("will play"));
}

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
    fake.tenses[161] = {"will have been", "standing", "standin"};

    const Conjugation c = Conjugate(QStringLiteral("understand"));

    EXPECT_EQ(fake.Operations(),
              Expected({"ClassifyVerb", "GetIrregularPast", "GetIrregularPastParticiple",
                        "GetIrregularPresentParticiple", "GetPresentForms"},
                       "GetIrregularTense"));
    EXPECT_EQ(fake.calls[0].verb, "understand");
    for (std::size_t i = 1; i < fake.calls.size(); ++i)
        EXPECT_EQ(fake.calls[i].verb, "stand") << fake.calls[i].operation;
    EXPECT_EQ(c.classText, QStringLiteral("Nepravidelné odvozené"));
    EXPECT_EQ(c.prefix, QStringLiteral("under"));
    EXPECT_EQ(c.stem, QStringLiteral("stand"));
    EXPECT_EQ(c.editText(2), QStringLiteral("understood"));
    EXPECT_EQ(c.editText(3), QStringLiteral("understood")); // alternative equal to form: once
    EXPECT_EQ(c.editText(4), QStringLiteral("understanding"));
    EXPECT_EQ(c.editText(5), QStringLiteral("understand/understands"));
    EXPECT_EQ(c.editText(6), QStringLiteral("having understood"));
    EXPECT_EQ(c.editText(7), QStringLiteral("will understand"));
    EXPECT_EQ(c.editText(8), QStringLiteral("have/has understood"));
    EXPECT_EQ(c.editText(9), QStringLiteral("understand"));
    EXPECT_EQ(c.editText(17), QStringLiteral("understood"));
    EXPECT_EQ(c.editText(19), QStringLiteral("was/were understood"));
    EXPECT_EQ(c.editText(10), QStringLiteral("understand/understands"));
    EXPECT_EQ(c.editText(28), QStringLiteral("will have been understanding/understandin"));
}

TEST(Conjugate, HavingAppearsOnceBeforeAParticipleWithAlternative) {
    FakeTolvex fake;
    fake.verbClass = 2;
    fake.prefix = "re";
    fake.stem = "learn";
    fake.answers["GetIrregularPastParticiple"] = {"learnt", "learned"};
    const Conjugation c = Conjugate(QStringLiteral("relearn"));
    EXPECT_EQ(c.editText(3), QStringLiteral("relearnt/relearned"));
    EXPECT_EQ(c.editText(6), QStringLiteral("having relearnt/relearned"));
    EXPECT_EQ(c.editText(8), QStringLiteral("have/has relearnt/relearned"));
}

TEST(Conjugate, BlankRulesOfTheTenseFields) {
    FakeTolvex fake;
    fake.verbClass = 1;
    fake.prefix = "";
    fake.stem = "go";
    fake.tenses[110] = {"had", "went", ""}; // an auxiliary for 110 is not shown
    fake.tenses[130] = {"do", "go", "goes"};
    fake.tenses[111] = {"", "going", ""}; // empty auxiliary: the field begins with a blank
    // 112 answers nothing at all (null pointers)
    const Conjugation c = Conjugate(QStringLiteral("go"));
    EXPECT_EQ(c.editText(17), QStringLiteral("went"));
    EXPECT_EQ(c.editText(10), QStringLiteral("go/goes"));
    EXPECT_EQ(c.editText(18), QStringLiteral(" going"));
    EXPECT_EQ(c.editText(19), QStringLiteral(" "));
}

TEST(Conjugate, PresentAlwaysHasASlash) {
    FakeTolvex fake;
    fake.verbClass = 1;
    fake.answers["GetPresentForms"] = {"must", ""};
    EXPECT_EQ(Conjugate(QStringLiteral("must")).editText(5), QStringLiteral("must/"));
    fake.answers["GetPresentForms"] = {nullptr, nullptr};
    EXPECT_EQ(Conjugate(QStringLiteral("x")).editText(5), QStringLiteral("/"));
}

TEST(Conjugate, ClassAboveTwoTakesTheIrregularPathWithoutTheStem) {
    FakeTolvex fake;
    fake.verbClass = 5;
    fake.prefix = "p";
    fake.stem = "stem";
    fake.answers["GetIrregularPast"] = {"ran", ""};
    const Conjugation c = Conjugate(QStringLiteral("typed"));
    EXPECT_FALSE(c.classTextSet);
    EXPECT_EQ(c.prefix, QStringLiteral("p"));
    EXPECT_EQ(c.stem, QStringLiteral("stem"));
    for (const auto& call : fake.calls)
        EXPECT_EQ(call.verb, "typed") << call.operation;
    EXPECT_EQ(fake.calls[1].operation, "GetIrregularPast");
    EXPECT_EQ(fake.calls.back().operation, "GetIrregularTense");
    EXPECT_EQ(c.editText(2), QStringLiteral("pran"));
    EXPECT_EQ(c.editText(9), QStringLiteral("ptyped"));
}

TEST(Conjugate, NegativeClassTakesTheRegularPathWithoutPrefix) {
    FakeTolvex fake;
    fake.verbClass = -1;
    fake.prefix = "p";
    fake.stem = "stem";
    const Conjugation c = Conjugate(QStringLiteral("typed"));
    EXPECT_FALSE(c.classTextSet);
    EXPECT_EQ(c.prefix, QString());
    EXPECT_EQ(c.stem, QStringLiteral("typed"));
    EXPECT_EQ(fake.calls[1].operation, "GetRegularPast");
    EXPECT_EQ(c.editText(7), QStringLiteral("will typed"));
}

TEST(Conjugate, TakesTheVerbExactlyAsTyped) {
    FakeTolvex fake;
    Conjugate(QStringLiteral("  To Go "));
    EXPECT_EQ(fake.calls[0].verb, "  To Go ");
    Conjugate(QString());
    EXPECT_EQ(fake.calls.back().verb, "");
}

TEST(Wrappers, CutAVerbLongerThan255CharactersBeforeTheCall) {
    FakeTolvex fake;
    QString prefix, stem;
    Tolvex::ClassifyVerb(QString(300, QLatin1Char('a')), prefix, stem);
    EXPECT_EQ(fake.calls.back().verb, std::string(255, 'a'));
    Tolvex::ClassifyVerb(QString(255, QLatin1Char('b')), prefix, stem);
    EXPECT_EQ(fake.calls.back().verb, std::string(255, 'b'));
    QString form;
    Tolvex::GetRegularPast(QString(300, QChar(0x010D)), form); // č
    EXPECT_EQ(fake.calls.back().verb, std::string(255, '\xe8'));
    // A character outside the basic plane counts once and becomes one '?'.
    QString wide;
    for (int i = 0; i < 200; ++i)
        wide += QString::fromUcs4(U"\U0001F600");
    wide += QString(100, QLatin1Char('c'));
    Tolvex::GetRegularPast(wide, form);
    EXPECT_EQ(fake.calls.back().verb, std::string(200, '?') + std::string(55, 'c'));
    // The conjugation still shows the verb as typed.
    const Conjugation c = Conjugate(QString(300, QLatin1Char('a')));
    EXPECT_EQ(c.editText(9).size(), 300);
}

TEST(Wrappers, ShareOneRequestBufferAndThreeResultPointers) {
    FakeTolvex fake;
    QString a, b, c;
    Tolvex::GetIrregularTense(QStringLiteral("go"), 111, a, b, c);
    Tolvex::GetIrregularPast(QStringLiteral("go"), a, b);
    Tolvex::GetRegularPast(QStringLiteral("go"), a);
    Tolvex::GetRegularTense(QStringLiteral("go"), 110, a, b, c);
    const auto& calls = fake.calls;
    for (const auto& call : calls)
        for (int i = 0; i < 3; ++i) {
            if (call.outputs[i]) {
                EXPECT_EQ(call.outputs[i], calls[0].outputs[i]) << call.operation << i;
            }
        }
    EXPECT_NE(calls[0].outputs[0], calls[0].outputs[1]);
}

TEST(Wrappers, ReadNullAsEmptyAndDecodeWindows1250) {
    FakeTolvex fake;
    fake.answers["GetIrregularPast"] = {nullptr, "\xe8\xed\xf8"};
    QString form = QStringLiteral("old"), alternative;
    Tolvex::GetIrregularPast(QStringLiteral("x"), form, alternative);
    EXPECT_TRUE(form.isEmpty());
    EXPECT_EQ(alternative, QStringLiteral("číř"));
    EXPECT_EQ(Tolvex::GetIrregularCell(1, 0), QStringLiteral("cell"));
    EXPECT_TRUE(Tolvex::GetIrregularCell(2, 0).isEmpty());
    QString prefix = QStringLiteral("old"), stem = QStringLiteral("old");
    Tolvex::ClassifyVerb(QStringLiteral("x"), prefix, stem);
    EXPECT_TRUE(prefix.isEmpty());
    EXPECT_TRUE(stem.isEmpty());
}

} // namespace

namespace {

// The result strings are reused from answer to answer: each answer must
// replace exactly what the string held before, whatever their lengths, and a
// copy the caller kept must not change.
TEST(Wrappers, EachAnswerReplacesWhatTheReusedStringHeld) {
    const std::string longAnswer(300, 'w');
    struct Step {
        const char* answer;
        bool keepCopy; // the caller holds a copy of the string's previous text
    };
    const Step steps[] = {
        {"walked", false}, {"ran", false},   {"ran", false},        {"stopped", false},
        {"", false},       {"ab", false},    {"\xe8\xedst", false}, {longAnswer.c_str(), false},
        {"x", false},      {nullptr, false}, {"was", false},        {"were", true},
        {"be", true},      {"", true},       {"been", false},       {nullptr, true},
    };
    FakeTolvex fake;
    QString form;
    for (const Step& step : steps) {
        const QString before = form;
        QString kept;
        if (step.keepCopy)
            kept = form;
        else
            form.detach();
        fake.answers["GetRegularPast"] = {step.answer};
        Tolvex::GetRegularPast(QStringLiteral("v"), form);
        const QString expected =
            step.answer ? Windows1250::decode(QByteArrayView(step.answer)) : QString();
        EXPECT_EQ(form, expected) << (step.answer ? step.answer : "(null)");
        if (step.keepCopy) {
            EXPECT_EQ(kept, before);
        }
    }
}

TEST(Wrappers, AVerbChangedBetweenCallsIsAskedAsItIsNow) {
    FakeTolvex fake;
    QString verb = QString::fromUtf8("go");
    QString form;
    Tolvex::GetRegularPast(verb, form);
    Tolvex::GetRegularPast(verb, form);
    verb[0] = QLatin1Char('d');
    Tolvex::GetRegularPast(verb, form);
    verb.append(QStringLiteral(" up"));
    Tolvex::GetRegularPast(verb, form);
    verb = QString::fromUtf8("žít");
    Tolvex::GetRegularPast(verb, form);
    Tolvex::GetRegularPast(QString(), form);
    std::vector<std::string> asked;
    for (const auto& call : fake.calls)
        asked.push_back(call.verb);
    EXPECT_EQ(asked, (std::vector<std::string>{"go", "go", "do", "do up", "\x9e\xedt", ""}));
}

// Answers far longer than the verb overflow the first guess of the fields'
// size; every field must still come out whole.
TEST(Conjugate, AnswersLongerThanExpectedKeepEveryField) {
    const std::string longForm(400, 'f');
    FakeTolvex fake;
    fake.verbClass = 1;
    fake.prefix = "";
    fake.stem = "go";
    fake.answers["GetIrregularPast"] = {longForm.c_str(), "went"};
    fake.answers["GetIrregularPastParticiple"] = {longForm.c_str(), ""};
    fake.answers["GetIrregularPresentParticiple"] = {"going"};
    fake.answers["GetPresentForms"] = {"go", "goes"};
    for (const TenseField& f : kTenseFields)
        fake.tenses[f.code] = {"had been", longForm.c_str(), "alt"};
    const Conjugation c = Conjugate(QStringLiteral("go"));
    const QString form = QString::fromStdString(longForm);
    EXPECT_EQ(c.editText(2), form + QStringLiteral("/went"));
    EXPECT_EQ(c.editText(6), QStringLiteral("having ") + form);
    EXPECT_EQ(c.editText(4), QStringLiteral("going"));
    EXPECT_EQ(c.editText(17), form + QStringLiteral("/alt"));
    EXPECT_EQ(c.editText(28), QStringLiteral("had been ") + form + QStringLiteral("/alt"));
    EXPECT_EQ(c.editText(9), QStringLiteral("go"));
}

} // namespace
