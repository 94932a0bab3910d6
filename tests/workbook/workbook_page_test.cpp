// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "WorkbookPage.h"

#include "FakeSpeechEngine.h"
#include "SpeakerButton.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Two verbs give a session of two irregular-form items, each with two blanks.
const QList<IrregularVerbRow> kVerbs = {
    {"go", "went", "gone", "jít"},
    {"bring", "brought", "brought", "přinést"},
};

// Builds a real WorkbookPage over a session whose progress file is in a temporary folder, and
// shows it as the active window, so key clicks reach the focused widget as a learner's would.
class WorkbookPageTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QDate today{2026, 12, 16};
    // Declared after dir and today, because the session takes its path from dir and its date
    // through this.
    WorkbookSession session{dir.filePath("progress.json"), [this] { return today; }};
    std::unique_ptr<WorkbookPage> page;

    void SetUp() override {
        session.open();
        session.setItems(Exercise::IrregularForms, IrregularFormItems(kVerbs));
        page = std::make_unique<WorkbookPage>(&session);
        page->setVerbPatterns(GroupByPattern(kVerbs));
        page->resize(500, 400);
        page->show();
        QApplication::setActiveWindow(page.get());
        // The window has to be active for the keyboard tests; otherwise there may be no focus
        // widget and type() fails.
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    }

    // Null when focus is on something other than a line edit, such as a button.
    QLineEdit* focusedEdit() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

    // Fails the test at once when focus is not on a field, which shows up a focus that did not
    // move where expected.
    void type(const QString& text) {
        ASSERT_NE(focusedEdit(), nullptr);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }

    // Finds the verdict by its Czech words, not by object name, and returns the first label that
    // matches. An empty string means nothing has been checked yet.
    QString verdictText() {
        for (QLabel* l : page->findChildren<QLabel*>())
            if (l->text().contains("Správně") || l->text().contains("Chyba")) return l->text();
        return {};
    }
};

TEST_F(WorkbookPageTest, ASessionByKeyboardAlone) {
    page->startExercise(Exercise::IrregularForms);
    ASSERT_TRUE(page->inExercise());

    // go: right. Tab moves to the second blank, Enter checks, Enter goes on.
    type("went");
    key(Qt::Key_Tab);
    type("gone");
    // Enter in the last field checks the answer, and the next Enter moves on to bring.
    key(Qt::Key_Return);
    EXPECT_TRUE(verdictText().contains("Správně"));
    key(Qt::Key_Return);

    // bring: a wrong past participle is shown beside the right one, marked.
    type("brought");
    key(Qt::Key_Tab);
    type("brang");
    key(Qt::Key_Return);
    const QString verdict = verdictText();
    EXPECT_TRUE(verdict.contains("Chyba"));
    EXPECT_TRUE(verdict.contains("<b>brought</b>"));
    EXPECT_TRUE(verdict.contains("color:#c00000"));
    // On the last item, Enter leads to the end-of-session screen, which still counts as being in
    // the exercise.
    key(Qt::Key_Return);

    // The end of the session; Enter leads back to the overview.
    EXPECT_TRUE(page->inExercise());
    key(Qt::Key_Return);
    EXPECT_FALSE(page->inExercise());
    EXPECT_EQ(session.mistakesToday(), 1);
    // An empty name matches any push button, so this asserts only that some button exists on the
    // overview.
    auto* mistakes = page->findChild<QPushButton*>(QString(), Qt::FindChildrenRecursively);
    ASSERT_NE(mistakes, nullptr);
}

TEST_F(WorkbookPageTest, EscapeLeavesAndMistakesCanBeRepeated) {
    page->startExercise(Exercise::IrregularForms);
    type("goed");
    key(Qt::Key_Return); // on to the empty second field
    key(Qt::Key_Return); // checks from the last field
    // Escape leaves the exercise with go already recorded as wrong.
    key(Qt::Key_Escape);
    EXPECT_FALSE(page->inExercise());
    page->repeatMistakes();
    ASSERT_TRUE(page->inExercise());
    // Only go, missed today, comes back; bring was never answered.
    EXPECT_EQ(session.sessionSize(), 1);
    EXPECT_EQ(session.current().verb, "go");
}

TEST_F(WorkbookPageTest, LinksOfAWrongAnswerLeadToTheVerb) {
    QSignalSpy row(page.get(), &WorkbookPage::irregularRowRequested);
    QSignalSpy conjugation(page.get(), &WorkbookPage::conjugationRequested);
    page->startExercise(Exercise::IrregularForms);
    type("goed");
    key(Qt::Key_Return); // on to the empty second field
    key(Qt::Key_Return); // checks from the last field
    QLabel* links = nullptr;
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->text().contains("href")) links = l;
    ASSERT_NE(links, nullptr);
    // The signals are emitted directly rather than by clicking, so this checks only how the page
    // maps the row: and verb: targets to its two signals.
    emit links->linkActivated("row:go");
    emit links->linkActivated("verb:go");
    ASSERT_EQ(row.count(), 1);
    EXPECT_EQ(row.at(0).at(0).toString(), "go");
    EXPECT_EQ(conjugation.count(), 1);
}

TEST_F(WorkbookPageTest, StartAgainAsksFirst) {
    page->startExercise(Exercise::IrregularForms);
    type("goed");
    key(Qt::Key_Return); // on to the empty second field
    key(Qt::Key_Return); // checks from the last field
    // A confirm function that refuses leaves the progress as it was.
    page->setConfirm([](const QString&) { return false; });
    page->startAgain();
    EXPECT_EQ(session.mistakesToday(), 1);
    // This one agrees only when the question contains "znovu", so the wording is checked too.
    page->setConfirm([](const QString& q) { return q.contains("znovu"); });
    page->startAgain();
    EXPECT_EQ(session.mistakesToday(), 0);
}

TEST_F(WorkbookPageTest, ASpeakerAfterTheCheckSaysTheRightAnswer) {
    FakeSpeechEngine engine;
    // The fake engine logs each call as text, so what was spoken can be compared as a list.
    page->setSpeechEngine(engine);
    SpeakerButton* speaker = page->answerSpeaker();
    ASSERT_NE(speaker, nullptr);
    page->startExercise(Exercise::IrregularForms);
    EXPECT_FALSE(speaker->isVisible()); // nothing checked yet: it would give the answer away

    // A wrong answer: the speaker says the right forms, not the typed ones.
    type("goed");
    key(Qt::Key_Return); // on to the empty second field
    key(Qt::Key_Return); // checks from the last field
    ASSERT_TRUE(speaker->isVisible());
    EXPECT_TRUE(speaker->isEnabled());
    QTest::mouseClick(speaker, Qt::LeftButton);
    // Each click logs stop before the steps. Here, 500 ms pauses separate the infinitive and the
    // two forms.
    EXPECT_EQ(engine.log, (std::vector<std::string>{"stop", "say go", "pause 500", "say went", "pause 500",
                                                    "say gone"}));
    key(Qt::Key_Return);
    EXPECT_FALSE(speaker->isVisible()); // the next item, unchecked

    // A right answer can be heard too.
    type("brought");
    key(Qt::Key_Tab);
    type("brought");
    key(Qt::Key_Return);
    ASSERT_TRUE(speaker->isVisible());
    engine.log.clear();
    QTest::mouseClick(speaker, Qt::LeftButton);
    // A right answer gives the same kind of plan, built from the expected forms.
    EXPECT_EQ(engine.log, (std::vector<std::string>{"stop", "say bring", "pause 500", "say brought",
                                                    "pause 500", "say brought"}));
    // The end of the session has no answer to say.
    key(Qt::Key_Return);
    EXPECT_FALSE(speaker->isVisible());
}

TEST_F(WorkbookPageTest, WithoutSpeechTheAnswerSpeakerIsDisabledAndSaysWhatToInstall) {
    FakeSpeechEngine engine;
    // With the engine marked unavailable, the speaker is still shown after a check, but disabled,
    // and its tooltip names the package to install.
    engine.isAvailable = false;
    page->setSpeechEngine(engine);
    page->startExercise(Exercise::IrregularForms);
    type("goed");
    key(Qt::Key_Return); // on to the empty second field
    key(Qt::Key_Return); // checks from the last field
    SpeakerButton* speaker = page->answerSpeaker();
    ASSERT_TRUE(speaker->isVisible());
    EXPECT_FALSE(speaker->isEnabled());
    EXPECT_TRUE(speaker->toolTip().contains("qt6-speech-speechd-plugin"));
    QTest::mouseClick(speaker, Qt::LeftButton);
    // The disabled button sends nothing to the engine.
    EXPECT_TRUE(engine.log.empty());
}

TEST_F(WorkbookPageTest, EnterMovesToTheNextEmptyFieldAndChecksFromTheLast) {
    struct Case {
        const char* name;
        QStringList typed;  // per field, in field order; typed with Tab between
        int enterIn;        // field focused when Enter is pressed
        int focusAfter;     // field focused after it, -1: checked
    };
    // The rows show the rule: Enter moves focus to the next empty field after the one it is
    // pressed in, and checks when no later field is empty, even if an earlier field is.
    const Case cases[] = {
        {"first filled, second empty", {"went", ""}, 0, 1},
        {"both filled, Enter in the first", {"went", "gone"}, 0, -1},
        {"first empty, Enter in the last", {"", "gone"}, 1, -1},
        {"first empty, second filled, Enter in the first", {"", "gone"}, 0, -1},
        {"nothing typed, Enter in the first", {"", ""}, 0, 1},
    };
    for (const Case& c : cases) {
        // Each row starts from empty progress, so go is asked first again and no earlier check is
        // counted.
        session.reset();
        page->startExercise(Exercise::IrregularForms);
        QList<QLineEdit*> fields;
        for (QLineEdit* e : page->findChildren<QLineEdit*>())
            if (e->isVisible()) fields << e;
        ASSERT_EQ(fields.size(), 2) << c.name;
        for (int i = 0; i < 2; ++i) {
            // Focus is set on each field before typing into it, so no row depends on Tab.
            fields[i]->setFocus();
            QTest::keyClicks(fields[i], c.typed[i]);
        }
        fields[c.enterIn]->setFocus();
        key(Qt::Key_Return);
        if (c.focusAfter < 0) {
            EXPECT_FALSE(verdictText().isEmpty()) << c.name;
        } else {
            EXPECT_TRUE(verdictText().isEmpty()) << c.name;
            EXPECT_EQ(QApplication::focusWidget(), fields[c.focusAfter]) << c.name;
            EXPECT_EQ(session.progress().items.size(), 0) << c.name; // nothing recorded yet
        }
    }
    // The flow the learner meets: type, Enter, type, Enter checks.
    session.reset();
    page->startExercise(Exercise::IrregularForms);
    type("went");
    key(Qt::Key_Return);
    // The first Enter only moves to the empty second field.
    EXPECT_TRUE(verdictText().isEmpty());
    type("gone");
    key(Qt::Key_Return);
    EXPECT_TRUE(verdictText().contains("Správně"));
}

TEST_F(WorkbookPageTest, StartAgainAsksInCzechAndEnterKeepsTheProgress) {
    page->startExercise(Exercise::IrregularForms);
    type("goed");
    key(Qt::Key_Return); // on to the empty second field
    key(Qt::Key_Return); // checks from the last field
    ASSERT_EQ(session.mistakesToday(), 1);

    // The real message box: Czech buttons, the safe one the default.
    QStringList buttons;
    QString defaultButton, escapeButton;
    // startAgain() blocks in the message box's own event loop, so a zero-delay timer is used to
    // reach the box once it is shown. The lambda reads the buttons, then presses Enter, which goes
    // to the default button.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        escapeButton = box->escapeButton() ? box->escapeButton()->text() : QString();
        QTest::keyClick(box, Qt::Key_Return);
    });
    page->startAgain();
    // Enter landed on the keeping button, which is also the one Escape would choose.
    EXPECT_EQ(session.mistakesToday(), 1); // Enter kept everything
    EXPECT_EQ(defaultButton, "Ne, ponechat");
    EXPECT_EQ(escapeButton, "Ne, ponechat");
    EXPECT_TRUE(buttons.contains("Ano, smazat postup")) << buttons.join(", ").toStdString();
    EXPECT_FALSE(buttons.contains("&Yes") || buttons.contains("Yes"));

    // Only the erasing button erases.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons())
            if (b->text() == "Ano, smazat postup") b->click();
    });
    page->startAgain();
    EXPECT_EQ(session.mistakesToday(), 0);
}

TEST_F(WorkbookPageTest, TheOverviewNamesMistakesAndItsCountsFallWhenTheyAreMended) {
    // The button is found by the start of its text, since the count in brackets changes.
    QPushButton* repeat = nullptr;
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (b->text().startsWith("Opakovat chyby")) repeat = b;
    ASSERT_NE(repeat, nullptr);
    auto* summary = page->findChild<QLabel*>("WorkbookSummary");
    ASSERT_NE(summary, nullptr);
    auto* boxes = page->findChild<QLabel*>("BoxesExplained");
    ASSERT_NE(boxes, nullptr);
    EXPECT_TRUE(boxes->text().contains("Krabičky 1–5")) << boxes->text().toStdString();
    // The explanation of the boxes names the 16 days, the longest interval the schedule gives.
    EXPECT_TRUE(boxes->text().contains("16 dní"));

    // Both verbs wrong.
    page->startExercise(Exercise::IrregularForms);
    // Each round types x in both fields, checks and moves on. After the second verb, one more
    // Enter leaves the end screen.
    for (int i = 0; i < 2; ++i) {
        type("x");
        key(Qt::Key_Tab);
        type("x");
        key(Qt::Key_Return);
        key(Qt::Key_Return);
    }
    key(Qt::Key_Return);
    ASSERT_FALSE(page->inExercise());
    EXPECT_EQ(repeat->text(), "Opakovat chyby (2)");
    EXPECT_TRUE(summary->text().contains("k opakování dnes: 2")) << summary->text().toStdString();
    // The verb and what was asked, not the item's code.
    EXPECT_TRUE(summary->text().contains("go – jít (minulý čas a příčestí) (1×)")) << summary->text().toStdString();
    // The item id's prefix must not show in the summary.
    EXPECT_FALSE(summary->text().contains("nepravidelna:"));

    // One mended: both counts fall.
    page->repeatMistakes();
    type("went");
    key(Qt::Key_Tab);
    type("gone");
    key(Qt::Key_Return);
    EXPECT_TRUE(verdictText().contains("Správně"));
    // Escape leaves after one item is mended. bring is still a mistake, so both the button's count
    // and the summary's count drop to 1.
    key(Qt::Key_Escape);
    EXPECT_EQ(repeat->text(), "Opakovat chyby (1)");
    EXPECT_TRUE(summary->text().contains("k opakování dnes: 1")) << summary->text().toStdString();
}

TEST_F(WorkbookPageTest, TenseAnswersAreMarkedWordByWordAndAnotherVerbIsExplained) {
    WorkbookItem tense;
    tense.exercise = Exercise::Tenses;
    tense.id = "casy:take:161:3";
    tense.prompt = "Předbudoucí průběhový, 3. os. j. č., take";
    tense.verb = "take";
    tense.tenseCode = 161;
    tense.person = 2;
    // The blank's third member holds what AnswerVariants gives for this answer, tense code and
    // person.
    tense.blanks = {{"Tvar", {"will have been taking"}, AnswerVariants("will have been taking", 161, 2)}};
    session.setItems(Exercise::Tenses, {tense});
    page->startExercise(Exercise::Tenses);
    // "will be taking" against "will have been taking" is marked word by word: the missing have is
    // shown in brackets, and been is shown as be with its missing letters marked in red.
    type("will be taking");
    key(Qt::Key_Return);
    QString verdict = verdictText();
    EXPECT_TRUE(verdict.contains("[have]")) << verdict.toStdString();
    EXPECT_TRUE(verdict.contains("be<span style=\"color:#c00000\">[en]</span>")) << verdict.toStdString();
    // The first Enter goes to the end screen, the second back to the overview.
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    // Marked against a form with the pronoun: that form is named beside the plain one.
    page->startExercise(Exercise::Tenses); // the mistake comes back first
    type("he will be taking");
    key(Qt::Key_Return);
    verdict = verdictText();
    // The typed pronoun matches the variant with he, so the verdict names that variant beside the
    // plain form.
    EXPECT_TRUE(verdict.contains("správně: <b>will have been taking</b> (také <b>he will have been taking</b>)"))
        << verdict.toStdString();
    key(Qt::Key_Return);
    key(Qt::Key_Return);

    // The parsed line pairs do with make, whose Czech prompts share "dělat", and adds a note.
    // Answering with make's forms then counts as right, while the verdict names do and shows the
    // note.
    session.setItems(Exercise::FromCzech, FromCzechItems({{"do", "did", "done", "dělat, udělat"},
                                                          {"make", "made", "made", "dělat, vyrobit"}},
                                                         ParsePromptPairs("do | make | + | Do je činnost.\n")));
    page->startExercise(Exercise::FromCzech);
    // do comes first, so the answer below is typed for do's prompt.
    ASSERT_EQ(session.current().verb, "do");
    type("make");
    key(Qt::Key_Return);
    type("made");
    key(Qt::Key_Return);
    type("made");
    key(Qt::Key_Return);
    verdict = verdictText();
    EXPECT_TRUE(verdict.contains("Správně")) << verdict.toStdString();
    EXPECT_TRUE(verdict.contains("Hledané sloveso je do – did – done")) << verdict.toStdString();
    EXPECT_TRUE(verdict.contains("Do je činnost.")) << verdict.toStdString();
}

} // namespace

