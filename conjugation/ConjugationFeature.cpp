// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "ConjugationFeature.h"

#include "AccessibleNames.h"
#include "ConjugationPage.h"
#include "Ex3DButton.h"
#include "Icon.h"
#include "Navigator.h"
#include "PopupMenu.h"
#include "SpeakActions.h"
#include "SpeakerButton.h"
#include "Sheet.h"
#include "WindowParts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>

ConjugationFeature::ConjugationFeature(Navigator& navigator, const WindowParts& parts,
                                       SpeechEngineSource speech, VerbGuide::CzechVerbLookup czechVerbs)
    : Feature(parts.window), navigator_(navigator), icons_(parts.icons), speech_(std::move(speech)),
      czechVerbs_(std::move(czechVerbs)) {
    TEx3DButton* button = AddTopStripButton(parts.topStrip, parts.icons, "TensesButton", 55, Icon::Checklist,
                                            QStringLiteral("Časování sloves"));
    connect(button, &TEx3DButton::clicked, this,
            [this] { navigator_.showPlace({QLatin1String(PageCode::kConjugation), 0}); });
}

ConjugationPage* ConjugationFeature::page() const {
    // Its controls come with the elements of the sheet they stand on.
    navigator_.pageSheet(QLatin1String(PageCode::kConjugation));
    return page_;
}

void ConjugationFeature::conjugate(const QString& verb) {
    navigator_.showPlace({QLatin1String(PageCode::kConjugation), 0});
    ConjugationPage* shown = page();
    if (!shown)
        return;
    shown->conjugate(verb);
    shown->edit(1)->setFocus();
}

void ConjugationFeature::sheetBuilt(const QString& pageCode, Sheet* sheet) {
    if (pageCode == QLatin1String(PageCode::kConjugation))
        buildConjugationPage(sheet);
}

void ConjugationFeature::buildConjugationPage(Sheet* sheet) {
    page_ = new ConjugationPage(sheet, icons_);
    page_->setCzechVerbLookup(czechVerbs_);
    connect(page_->tenseButton(), &TEx3DButton::clicked, page_, &ConjugationPage::TenseButtonClick);
    NameConjugationPage(page_);
    addSpeaker();
    addCopyAll(sheet);
    // Built after the window was shown: windowShown could not clear them.
    if (shown_)
        page_->ClearResultLabels();
}

void ConjugationFeature::placeShown(const QString& pageCode) {
    // The page is there to type a verb into.
    if (pageCode == QLatin1String(PageCode::kConjugation) && page_)
        page_->edit(1)->setFocus(Qt::OtherFocusReason);
}

void ConjugationFeature::windowShown() {
    shown_ = true;
    if (page_)
        page_->ClearResultLabels();
}

void ConjugationFeature::addSpeaker() {
    ConjugationPage* page = page_;
    QLineEdit* typed = page->edit(1);
    auto* speaker = new SpeakerButton(speech_(), typed->parentWidget());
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

void ConjugationFeature::addCopyAll(Sheet* sheet) {
    auto* menu = new TPopupMenu(sheet);
    menu->setObjectName(QStringLiteral("ConjugationCopyMenu"));
    QAction* all = menu->addAction(QStringLiteral("Kopírovat vše"));
    all->setObjectName(QStringLiteral("CopyAll"));
    connect(all, &QAction::triggered, this, [this] {
        const QString text = page_->resultsText();
        if (!text.isEmpty())
            QApplication::clipboard()->setText(text);
    });
    sheet->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sheet, &QWidget::customContextMenuRequested, menu, [menu] { menu->Popup(QCursor::pos()); });
}

namespace {

// The label whose line is nearest the field's, left of it, among its siblings.
QLabel* labelBeside(QLineEdit* edit) {
    QWidget* parent = edit->parentWidget();
    if (!parent)
        return nullptr;
    QLabel* best = nullptr;
    int bestDistance = 0;
    const QRect field = edit->geometry();
    for (QObject* child : parent->children()) {
        auto* label = qobject_cast<QLabel*>(child);
        if (!label)
            continue;
        const QRect place = label->geometry();
        if (place.left() >= field.left() || label->text().trimmed().isEmpty())
            continue;
        const int distance = std::abs(place.center().y() - field.center().y());
        if (distance > field.height())
            continue;
        if (!best || distance < bestDistance) {
            best = label;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

void NameConjugationPage(ConjugationPage* page) {
    if (!page)
        return;
    if (TEx3DButton* button = page->tenseButton()) {
        const QString hint = button->toolTip().trimmed();
        NameIfUnnamed(button, hint.isEmpty() ? button->Caption().trimmed() : hint);
    }
    NameIfUnnamed(page->edit(1), QStringLiteral("Sloveso k časování"),
                  QStringLiteral("Napište anglické sloveso a stiskněte Časovat"));
    // The result fields are Edit2 onwards, as far as the page has them.
    for (int number = 2; QLineEdit* edit = page->edit(number); ++number) {
        QLabel* label = labelBeside(edit);
        if (label)
            label->setBuddy(edit);
        const auto* box = qobject_cast<QGroupBox*>(edit->parentWidget());
        const QString group = box ? box->title().trimmed() : QString();
        QString name = label ? label->text().trimmed() : edit->objectName();
        if (!group.isEmpty())
            name = group + QStringLiteral(": ") + name;
        NameIfUnnamed(edit, name, group);
    }
}
