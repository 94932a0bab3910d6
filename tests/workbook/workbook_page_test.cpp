// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "WorkbookPage.h"

#include "FakeSpeechEngine.h"
#include "SpeakerButton.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QList<IrregularVerbRow> kVerbs = {
    {"go", "went", "gone", "jít"},
    {"bring", "brought", "brought", "přinést"},
};

class WorkbookPageTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QDate today{2026, 12, 16};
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
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    }

    QLineEdit* focusedEdit() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

    void type(const QString& text) {
        ASSERT_NE(focusedEdit(), nullptr);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }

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
    key(Qt::Key_Return);

    // The end of the session; Enter leads back to the overview.
    EXPECT_TRUE(page->inExercise());
    key(Qt::Key_Return);
    EXPECT_FALSE(page->inExercise());
    EXPECT_EQ(session.mistakesToday(), 1);
    auto* mistakes = page->findChild<QPushButton*>(QString(), Qt::FindChildrenRecursively);
    ASSERT_NE(mistakes, nullptr);
}

TEST_F(WorkbookPageTest, EscapeLeavesAndMistakesCanBeRepeated) {
    page->startExercise(Exercise::IrregularForms);
    type("goed");
    key(Qt::Key_Return);
    key(Qt::Key_Escape);
    EXPECT_FALSE(page->inExercise());
    page->repeatMistakes();
    ASSERT_TRUE(page->inExercise());
    EXPECT_EQ(session.sessionSize(), 1);
    EXPECT_EQ(session.current().verb, "go");
}

TEST_F(WorkbookPageTest, LinksOfAWrongAnswerLeadToTheVerb) {
    QSignalSpy row(page.get(), &WorkbookPage::irregularRowRequested);
    QSignalSpy conjugation(page.get(), &WorkbookPage::conjugationRequested);
    page->startExercise(Exercise::IrregularForms);
    type("goed");
    key(Qt::Key_Return);
    QLabel* links = nullptr;
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->text().contains("href")) links = l;
    ASSERT_NE(links, nullptr);
    emit links->linkActivated("row:go");
    emit links->linkActivated("verb:go");
    ASSERT_EQ(row.count(), 1);
    EXPECT_EQ(row.at(0).at(0).toString(), "go");
    EXPECT_EQ(conjugation.count(), 1);
}

TEST_F(WorkbookPageTest, StartAgainAsksFirst) {
    page->startExercise(Exercise::IrregularForms);
    type("goed");
    key(Qt::Key_Return);
    page->setConfirm([](const QString&) { return false; });
    page->startAgain();
    EXPECT_EQ(session.mistakesToday(), 1);
    page->setConfirm([](const QString& q) { return q.contains("znovu"); });
    page->startAgain();
    EXPECT_EQ(session.mistakesToday(), 0);
}

TEST_F(WorkbookPageTest, ASpeakerAfterTheCheckSaysTheRightAnswer) {
    FakeSpeechEngine engine;
    page->setSpeechEngine(engine);
    SpeakerButton* speaker = page->answerSpeaker();
    ASSERT_NE(speaker, nullptr);
    page->startExercise(Exercise::IrregularForms);
    EXPECT_FALSE(speaker->isVisible()); // nothing checked yet: it would give the answer away

    // A wrong answer: the speaker says the right forms, not the typed ones.
    type("goed");
    key(Qt::Key_Return);
    ASSERT_TRUE(speaker->isVisible());
    EXPECT_TRUE(speaker->isEnabled());
    QTest::mouseClick(speaker, Qt::LeftButton);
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
    EXPECT_EQ(engine.log, (std::vector<std::string>{"stop", "say bring", "pause 500", "say brought",
                                                    "pause 500", "say brought"}));
    // The end of the session has no answer to say.
    key(Qt::Key_Return);
    EXPECT_FALSE(speaker->isVisible());
}

TEST_F(WorkbookPageTest, WithoutSpeechTheAnswerSpeakerIsDisabledAndSaysWhatToInstall) {
    FakeSpeechEngine engine;
    engine.isAvailable = false;
    page->setSpeechEngine(engine);
    page->startExercise(Exercise::IrregularForms);
    type("goed");
    key(Qt::Key_Return);
    SpeakerButton* speaker = page->answerSpeaker();
    ASSERT_TRUE(speaker->isVisible());
    EXPECT_FALSE(speaker->isEnabled());
    EXPECT_TRUE(speaker->toolTip().contains("qt6-speech-speechd-plugin"));
    QTest::mouseClick(speaker, Qt::LeftButton);
    EXPECT_TRUE(engine.log.empty());
}

} // namespace

