// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The main window's pronunciation: one speech engine for the window, the
// speaker beside the conjugation page's input, the transcription as the
// tooltip of the verb's fields and of page 53's rows.
#include "MainForm.h"

#include "ConjugationPage.h"
#include "DeferredSpeechEngine.h"
#include "IrregularVerbsHeader.h"
#include "SpeakActions.h"
#include "SpeakerButton.h"
#include "TablePanel.h"
#include "Sheet.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolTip>

SpeechEngine& TMainForm::speechEngine() {
    if (!speech_)
        speech_ = new DeferredSpeechEngine(this);
    return *speech_;
}

void TMainForm::addConjugationSpeaker(ConjugationPage* page) {
    QLineEdit* typed = page->edit(1);
    auto* speaker = new SpeakerButton(speechEngine(), typed->parentWidget());
    speaker->setObjectName(QStringLiteral("SpeakButton"));
    const QRect field = typed->geometry();
    // Right of the " Časovat" button, on the input's line.
    const QRect button = page->tenseButton()->geometry();
    speaker->move(button.right() + 5, field.top());
    speaker->setPlanSource([page] {
        const auto text = [page](int edit) { return page->edit(edit)->text().toStdString(); };
        // Before a conjugation the fields are empty: the typed verb alone.
        return PlanTypedVerb(text(1), VerbForms{text(9), text(2), text(3)});
    });
    speaker->setAccessibleName(QStringLiteral("Přehrát výslovnost"));
    // Reached by Tab right after " Časovat", the button left of it; Space plays.
    speaker->setTakesFocus(true);
    QWidget::setTabOrder(page->tenseButton(), speaker);
    speaker->show();
    // The transcription of the conjugated verb, where it has one.
    // Edit9 (the infinitive) is set after the past forms.
    connect(page->edit(9), &QLineEdit::textChanged, this, [page] {
        const QString tip = VerbToolTip(page->edit(9)->text());
        for (int edit : {2, 3, 9})
            page->edit(edit)->setToolTip(tip);
    });
}

QStringList TMainForm::shownIrregularRow(int row) {
    return irregularRows().value(shownVerbRows_.value(row, row));
}

void TMainForm::addIrregularTooltips(Sheet* sheet) {
    ShowCutCellsAsTooltips(sheet, [this](int row) { return VerbToolTip(shownIrregularRow(row).value(0)); });
}

void TMainForm::extendPageMenu(QMenu& menu, QWidget* target, QPoint pos) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(target->parentWidget())) {
        AddReadAloudAction(menu, *memo, speechEngine());
        return;
    }
    const int shown = IrregularRowAt(target, pos);
    if (shown < 0)
        return;
    const QStringList row = shownIrregularRow(shown);
    if (row.isEmpty())
        return;
    const VerbForms forms{row.value(0).toStdString(), row.value(1).toStdString(), row.value(2).toStdString()};
    menu.addAction(CreatePlayPronunciationAction(speechEngine(), [forms] { return PlanVerbForms(forms); }, &menu));
}
