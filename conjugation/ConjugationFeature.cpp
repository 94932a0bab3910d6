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

// The top strip's button only asks the navigator for the page; the page's controls are made later,
// in buildConjugationPage, when the navigator reports its sheet as built.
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
    // If the sheet yields no page, the verb is dropped, although the place has already been shown.
    if (!shown)
        return;
    shown->conjugate(verb);
    shown->input()->setFocus();
}

void ConjugationFeature::sheetBuilt(const QString& pageCode, Sheet* sheet) {
    if (pageCode == QLatin1String(PageCode::kConjugation))
        buildConjugationPage(sheet);
}

// The order matters: NameConjugationPage and addSpeaker both read page_ and its field geometry, so
// they must follow the page's creation.
void ConjugationFeature::buildConjugationPage(Sheet* sheet) {
    page_ = new ConjugationPage(sheet, icons_);
    page_->setCzechVerbLookup(czechVerbs_);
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
        page_->input()->setFocus(Qt::OtherFocusReason);
}

void ConjugationFeature::windowShown() {
    // Remembered so that a page built after this point is cleared at once in buildConjugationPage.
    shown_ = true;
    if (page_)
        page_->ClearResultLabels();
}

void ConjugationFeature::addSpeaker() {
    ConjugationPage* page = page_;
    QLineEdit* typed = page->input();
    auto* speaker = new SpeakerButton(speech_(), typed->parentWidget());
    speaker->setObjectName(QStringLiteral("SpeakButton"));
    const QRect field = typed->geometry();
    // Right of the " Časovat" button, on the input's line.
    const QRect button = page->tenseButton()->geometry();
    // The speaker sits 5 pixels past the right edge of the tense button, level with the top of the
    // input.
    speaker->move(button.right() + 5, field.top());
    // The plan is made at each press, from the input's current text and the last shown
    // conjugation, not from the state when the button was made.
    speaker->setPlanSource([page] {
        const std::string typed = page->input()->text().toStdString();
        // Before a conjugation, or after text that is not a verb: the typed
        // verb alone.
        const Conjugation* c = page->shown();
        if (!c)
            return PlanTypedVerb(typed, VerbForms{});
        // Only three forms are spoken: the infinitive, the past and the past participle.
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
        // With no transcription, the fields keep the tooltips they already have, such as the
        // reasons for empty fields.
        if (tip.isEmpty())
            return;
        for (auto form : {&Conjugation::past, &Conjugation::pastParticiple, &Conjugation::presentInfinitive})
            page->field(FormField(form))->setToolTip(tip);
    });
}

void ConjugationFeature::addCopyAll(Sheet* sheet) {
    auto* menu = new TPopupMenu(sheet);
    menu->setObjectName(QStringLiteral("ConjugationCopyMenu"));
    QAction* all = menu->addAction(QStringLiteral("Kopírovat vše"));
    all->setObjectName(QStringLiteral("CopyAll"));
    connect(all, &QAction::triggered, this, [this] {
        // An empty result text leaves the clipboard as it was.
        const QString text = page_->resultsText();
        if (!text.isEmpty())
            QApplication::clipboard()->setText(text);
    });
    // The custom policy is what makes the sheet emit customContextMenuRequested. The menu then
    // opens at the cursor, not at the position the signal carries.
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
        // Only labels that begin left of the field and have visible text are candidates.
        if (place.left() >= field.left() || label->text().trimmed().isEmpty())
            continue;
        const int distance = std::abs(place.center().y() - field.center().y());
        // The rows must be close: for a field 20 pixels high, a label whose centre lies 3 pixels
        // from the field's centre passes, and one 21 pixels away does not.
        if (distance > field.height())
            continue;
        // Because the comparison is strict, the first of several equally near labels, in child
        // order, is kept.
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
        // The tooltip is preferred; the button's caption is used only when the tooltip is blank.
        NameIfUnnamed(button, hint.isEmpty() ? button->Caption().trimmed() : hint);
    }
    NameIfUnnamed(page->input(), QStringLiteral("Sloveso k časování"),
                  QStringLiteral("Napište anglické sloveso a stiskněte Časovat"));
    // The result fields, in the order the page sets them.
    for (const ConjugationField field : kConjugationFields) {
        QLineEdit* edit = page->field(field);
        QLabel* label = labelBeside(edit);
        if (label)
            label->setBuddy(edit);
        const auto* box = qobject_cast<QGroupBox*>(edit->parentWidget());
        const QString group = box ? box->title().trimmed() : QString();
        // A field with no label beside it is named by its object name. A box without a caption
        // adds neither a prefix nor a description, so for example "Minulý čas" in " Základní časy
        // " becomes "Základní časy: Minulý čas".
        QString name = label ? label->text().trimmed() : edit->objectName();
        if (!group.isEmpty())
            name = group + QStringLiteral(": ") + name;
        NameIfUnnamed(edit, name, group);
    }
}
