// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The main window's pronunciation: one speech engine for the window, the
// speaker beside the conjugation page's input, the transcription as the
// tooltip of the verb's fields and of page 53's rows.
#include "MainForm.h"

#include "ChapterPractice.h"
#include "ConjugationPage.h"
#include "DeferredSpeechEngine.h"
#include "IrregularVerbsHeader.h"
#include "Notebook.h"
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
    QLineEdit* typed = page->input();
    auto* speaker = new SpeakerButton(speechEngine(), typed->parentWidget());
    speaker->setObjectName(QStringLiteral("SpeakButton"));
    const QRect field = typed->geometry();
    // Right of the " Časovat" button, on the input's line.
    const QRect button = page->tenseButton()->geometry();
    speaker->move(button.right() + 5, field.top());
    speaker->setPlanSource([page] {
        const std::string typed = page->input()->text().toStdString();
        // Before a conjugation, or after text that is not a verb: the typed
        // verb alone.
        const Conjugation* c = page->shown();
        if (!c)
            return PlanTypedVerb(typed, VerbForms{});
        return PlanTypedVerb(typed, VerbForms{c->presentInfinitive, c->past, c->pastParticiple});
    });
    speaker->setAccessibleName(QStringLiteral("Přehrát výslovnost"));
    // Reached by Tab right after " Časovat", the button left of it; Space plays.
    speaker->setTakesFocus(true);
    QWidget::setTabOrder(page->tenseButton(), speaker);
    speaker->show();
    // The transcription of the conjugated verb, where it has one, over the
    // reasons of empty fields.
    connect(page, &ConjugationPage::conjugated, this, [page](const Conjugation& c) {
        const QString tip = VerbToolTip(QString::fromStdString(c.presentInfinitive));
        if (tip.isEmpty())
            return;
        for (auto form :
             {&Conjugation::past, &Conjugation::pastParticiple, &Conjugation::presentInfinitive})
            page->field(FormField(form))->setToolTip(tip);
    });
}

QStringList TMainForm::shownIrregularRow(int row) {
    return irregularRows().value(shownVerbRows_.value(row, row));
}

void TMainForm::addIrregularTooltips(Sheet* sheet) {
    ShowCutCellsAsTooltips(sheet, [this](int row) { return VerbToolTip(shownIrregularRow(row).value(0)); });
}

void TMainForm::extendPageMenu(QMenu& menu, QWidget* target, QPoint pos) {
    AddChapterPractice(menu, chapterExercises(), Pages->activePageCaption(),
                       [this](const QString& chapter) { practiseChapter(chapter); });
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
