// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "SpeakActions.h"

#include "IrregularIpa.h"
#include "SpeechEngine.h"
#include "SpeechTexts.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

QAction* speakAction(const char* caption, SpeechEngine& engine, std::function<SpeechPlan()> source,
                     bool hasSomethingToSay, QObject* parent) {
    auto* action = new QAction(QString::fromUtf8(caption), parent);
    // An unavailable engine gives a disabled item with no triggered handler. The status tip
    // repeats the install hint for a status bar.
    if (!engine.available()) {
        action->setEnabled(false);
        action->setToolTip(QString::fromUtf8(kSpeechUnavailableText));
        action->setStatusTip(action->toolTip());
        return action;
    }
    // The lambda holds the engine by reference, so the engine must outlive the action. The source
    // runs at each trigger, not when the item is made.
    action->setEnabled(hasSomethingToSay);
    QObject::connect(action, &QAction::triggered, action,
                     [&engine, source = std::move(source)] { Speak(source(), engine); });
    return action;
}

} // namespace

QAction* CreatePlayPronunciationAction(SpeechEngine& engine, std::function<SpeechPlan()> source,
                                       QObject* parent) {
    return speakAction(kPlayPronunciationText, engine, std::move(source), true, parent);
}

QAction* CreateReadAloudAction(SpeechEngine& engine, const QString& selectedText, QObject* parent) {
    // The plan is built once, from the selection at the time the menu is made.
    // QTextCursor::selectedText() marks line breaks with U+2029, which NormalizeSpaces turns into
    // spaces. A selection of only blanks gives an empty plan and a disabled item.
    SpeechPlan plan = PlanSentence(selectedText.toStdString());
    const bool hasText = !plan.empty();
    return speakAction(kReadAloudText, engine, [plan = std::move(plan)] { return plan; }, hasText,
                       parent);
}

QAction* AddReadAloudAction(QMenu& menu, const QPlainTextEdit& memo, SpeechEngine& engine) {
    // The menu is the action's parent, so the item is deleted with the menu.
    QAction* action = CreateReadAloudAction(engine, memo.textCursor().selectedText(), &menu);
    // A disabled item explains itself only through its tooltip.
    if (!engine.available())
        menu.setToolTipsVisible(true);
    menu.addSeparator();
    menu.addAction(action);
    return action;
}

QString VerbToolTip(const QString& infinitive) {
    return QString::fromStdString(::TranscriptionTooltip(infinitive.toStdString()));
}
