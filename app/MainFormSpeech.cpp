// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The main window's pronunciation: one speech engine for the window, the
// speaker beside the conjugation page's input, the transcription as the
// tooltip of the verb's fields and of page 53's rows.
#include "MainForm.h"

#include "ConjugationPage.h"
#include "DeferredSpeechEngine.h"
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
    speaker->show();
    // The transcription of the conjugated verb, where it has one.
    // Edit9 (the infinitive) is set after the past forms.
    connect(page->edit(9), &QLineEdit::textChanged, this, [page] {
        const QString tip = VerbToolTip(page->edit(9)->text());
        for (int edit : {2, 3, 9})
            page->edit(edit)->setToolTip(tip);
    });
}

namespace {

// The transcription of the irregular verb in the row under the mouse.
class RowTranscriptionTip : public QObject {
public:
    RowTranscriptionTip(TTablePanel* panel, std::function<QString(int row)> infinitiveOf)
        : QObject(panel), infinitiveOf_(std::move(infinitiveOf)) {
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* panel = static_cast<TTablePanel*>(watched);
        const auto* help = static_cast<QHelpEvent*>(event);
        const int n = panel->RowsCount();
        const int rowHeight = n > 0 ? panel->height() / n : 0;
        const int row = rowHeight > 0 ? help->pos().y() / rowHeight : -1;
        const QString tip = row >= 0 ? VerbToolTip(infinitiveOf_(row)) : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, panel);
        return true;
    }

private:
    std::function<QString(int row)> infinitiveOf_;
};

} // namespace

void TMainForm::addIrregularTranscriptions(Sheet* sheet) {
    const auto infinitiveOf = [this](int row) { return irregularRows().value(row).value(0); };
    // The verbs table's columns: one row per verb.
    const int verbs = int(irregularRows().size());
    for (TTablePanel* panel : sheet->findChildren<TTablePanel*>())
        if (verbs > 0 && panel->RowsCount() == verbs)
            new RowTranscriptionTip(panel, infinitiveOf);
}

void TMainForm::extendPageMenu(QMenu& menu, QWidget* target, QPoint pos) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(target->parentWidget())) {
        AddReadAloudAction(menu, *memo, speechEngine());
        return;
    }
    auto* panel = qobject_cast<TTablePanel*>(target);
    const int verbs = int(irregularRows().size());
    if (!panel || verbs == 0 || panel->RowsCount() != verbs || panel->height() / verbs <= 0)
        return;
    const QStringList row = irregularRows().value(pos.y() / (panel->height() / verbs));
    if (row.isEmpty())
        return;
    const VerbForms forms{row.value(0).toStdString(), row.value(1).toStdString(), row.value(2).toStdString()};
    menu.addAction(CreatePlayPronunciationAction(speechEngine(), [forms] { return PlanVerbForms(forms); }, &menu));
}
