// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The workbook page: an overview of the exercises with the learner's
// progress, and the exercise view that asks one item at a time. Keyboard
// first: Enter checks, Enter again goes on, Escape goes back to the overview.

#include "ChapterExercises.h"
#include "VerbPatterns.h"
#include "WorkbookSession.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QHBoxLayout;
class QStackedWidget;
class SpeakerButton;
class SpeechEngine;

class WorkbookPage : public QWidget {
    Q_OBJECT
public:
    // The session must outlive the page.
    explicit WorkbookPage(WorkbookSession* session, QWidget* parent = nullptr);

    // Asks the learner a yes/no question; tests replace the message box.
    void setConfirm(std::function<bool(const QString& question)> confirm) { m_confirm = std::move(confirm); }

    // The groups offered for learning irregular verbs by pattern.
    void setVerbPatterns(QList<VerbPattern> patterns);

    // A speaker beside the verdict of a checked answer that says the right
    // answer in English. The engine must outlive the page.
    void setSpeechEngine(SpeechEngine& engine);
    SpeakerButton* answerSpeaker() const { return m_speaker; }

    // The grammar chapters whose exercises the overview lists with the share
    // learnt (their items are the session's Exercise::Chapter items).
    void setChapters(QList<ChapterFile> chapters);

    // Shown above the overview, e.g. that a damaged progress file was set aside.
    void setNotice(const QString& notice);

    void showOverview();
    void startExercise(Exercise exercise);
    // A session of one grammar chapter's exercises (its file name, "articles").
    void startChapter(const QString& chapter);
    void repeatMistakes();
    // Asks before forgetting every answer.
    void startAgain();

    bool inExercise() const;

signals:
    void irregularRowRequested(const QString& verb);
    void conjugationRequested(const QString& verb);
    void tenseRequested(int tenseCode);
    // The link "Pravidlo" after a wrong answer to a chapter's item.
    void ruleRequested(const RulePlace& place);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildOverview();
    QWidget* buildExercise();
    void refreshOverview();
    void showItem();
    void checkOrGoOn();
    void checkAnswers(const QStringList& answers);
    // Both show the verdict and return what is announced.
    QString showChapterVerdict(const CheckedAnswer& answer);
    QString showVerdict(const CheckedAnswer& answer);
    // Enter before the check: the next empty field takes the focus, unless
    // the focus is in the last field or every field is filled.
    bool focusNextEmptyBlank();
    void announce(const QString& text);

    WorkbookSession* m_session;
    std::function<bool(const QString&)> m_confirm;
    QList<VerbPattern> m_patterns;
    bool m_checked = false;

    QStackedWidget* m_stack = nullptr;
    QLabel* m_notice = nullptr;
    QLabel* m_summary = nullptr;
    QComboBox* m_group = nullptr;
    QPushButton* m_mistakesButton = nullptr;
    QList<ChapterFile> m_chapters;
    QLabel* m_chaptersTitle = nullptr;
    QListWidget* m_chapterList = nullptr;

    QLabel* m_counter = nullptr;
    QLabel* m_task = nullptr; // a chapter item's task: "Doplňte", "Vyberte", …
    QLabel* m_prompt = nullptr;
    QList<QPushButton*> m_options; // a choice item's options
    QList<QLabel*> m_blankLabels;
    QList<QLineEdit*> m_blanks;
    QLabel* m_verdict = nullptr;
    QHBoxLayout* m_verdictRow = nullptr;
    SpeakerButton* m_speaker = nullptr;
    QLabel* m_why = nullptr; // a chapter item's explanation after a wrong answer
    QLabel* m_links = nullptr;
    QLabel* m_saveError = nullptr;
    QPushButton* m_checkButton = nullptr;
};
