// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "WorkbookFeature.h"

#include "ChapterPractice.h"
#include "Conjugation.h"
#include "DeferredPage.h"
#include "Icon.h"
#include "ImageList.h"
#include "IrregularVerbs.h"
#include "Navigator.h"
#include "VerbPatterns.h"
#include "WindowParts.h"
#include "WorkbookChapters.h"
#include "WorkbookData.h"
#include "WorkbookPage.h"
#include "WorkbookSession.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QStandardPaths>

namespace {

// The chapters of the topic, in list order.
enum WorkbookChapter { IrregularChapter, CzechChapter, TensesChapter, MistakesChapter, OverviewChapter };

// The tense exactly as the conjugation page would show it.
QString TenseFieldOf(const QString& verb, int code) {
    // Turns a tense code into the form the conjugator produces for the verb. An unknown code or a
    // failed conjugation yields an empty string. It is handed to TenseItems when the tense items
    // are built.
    const std::optional<Tense> tense = TenseOfCode(code);
    if (!tense)
        return {};
    const Result<Conjugation> conjugation = Conjugate(verb.toStdString());
    if (!conjugation)
        return {};
    return QString::fromStdString(conjugation->tense(*tense));
}

} // namespace

// chapters_ is filled from the built-in exercises in the initializer list, before the button is
// made with a reference to it. The button and the feature therefore read one and the same list.
WorkbookFeature::WorkbookFeature(Navigator& navigator, const WindowParts& parts, SpeechEngineSource speech,
                                 IrregularVerbs& irregularVerbs, int topic)
    : Feature(parts.window), navigator_(navigator), icons_(parts.icons), speech_(std::move(speech)),
      irregularVerbs_(irregularVerbs), topic_(topic), chapters_(BuiltInChapterExercises()) {
    // At the right end of the title strip, in the ordinary font.
    practice_ = new ChapterPracticeButton(chapters_, [this](const QString& chapter) { practise(chapter); });
    practice_->setFont(QApplication::font());
    // Two pixels short of the strip, matching the one-pixel top and bottom margins set below.
    practice_->setFixedHeight(parts.titleStrip->height() - 2);
    // Adding the button to this layout makes the title strip its parent.
    auto* strip = new QHBoxLayout(parts.titleStrip);
    strip->setContentsMargins(0, 1, 4, 1);
    strip->addStretch();
    strip->addWidget(practice_);
}

WorkbookFeature::~WorkbookFeature() = default;

// Only workbook records get a page, and at first only a holder: makePage is handed to DeferredPage
// to run later rather than now. Each call replaces holder_, so page() follows the latest holder.
QWidget* WorkbookFeature::buildPage(const PageRecord& record, Sheet*) {
    if (record.kind != PageKind::Workbook)
        return nullptr;
    holder_ = new DeferredPage([this] { return makePage(); });
    return holder_;
}

// Progress is kept in pracovni-sesit.json in the app's writable data folder. Today's date is
// passed as a function rather than as a fixed value.
QWidget* WorkbookFeature::makePage() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    session_ = std::make_unique<WorkbookSession>(folder + QStringLiteral("/pracovni-sesit.json"),
                                                 [] { return QDate::currentDate(); });
    // Whatever open returns becomes the page's notice, which the page shows only when it is not
    // empty.
    const QString notice = session_->open();
    QList<IrregularVerbRow> verbs;
    // Columns 0, 1, 2 and 4 of each row fill a verb. value returns an empty string for any column
    // a short row lacks.
    for (const QStringList& row : irregularVerbs_.rows())
        verbs << IrregularVerbRow{row.value(0), row.value(1), row.value(2), row.value(4)};
    // Every exercise gets its items before the page is made, because the page's constructor
    // already builds the overview from the session.
    session_->setItems(Exercise::IrregularForms, IrregularFormItems(verbs));
    session_->setItems(Exercise::FromCzech, FromCzechItems(verbs));
    session_->setItems(Exercise::Tenses, TenseItems(TenseFieldOf));
    session_->setItems(Exercise::Chapter, ChapterWorkbookItems(chapters_));

    auto* page = new WorkbookPage(session_.get());
    page->setVerbPatterns(GroupByPattern(verbs));
    page->setNotice(notice);
    page->setChapters(chapters_);
    page->setSpeechEngine(speech_());
    // Forwarded only when setIrregularRowShower has supplied a target; otherwise the link does
    // nothing.
    connect(page, &WorkbookPage::irregularRowRequested, this, [this](const QString& verb) {
        if (showIrregularRow_)
            showIrregularRow_(verb);
    });
    connect(page, &WorkbookPage::conjugationRequested, this,
            [this](const QString& verb) { navigator_.conjugate(verb); });
    // Every tense place whose code matches is shown in turn. A code with no place leaves the view
    // as it is.
    connect(page, &WorkbookPage::tenseRequested, this, [this](int code) {
        for (const TensePlace& place : kTensePlaces)
            if (place.code == code)
                navigator_.showPlace({QLatin1String(PageCode::kTenses), place.position});
    });
    connect(page, &WorkbookPage::ruleRequested, this,
            [this](const RulePlace& rule) { navigator_.showPlace({rule.page, rule.position}); });
    return page;
}

// The page code is kept for extendWordMenu, which later builds the context menu for this same
// page.
void WorkbookFeature::placeShown(const QString& pageCode) {
    pageShown_ = pageCode;
    practice_->setPage(pageCode);
}

void WorkbookFeature::extendWordMenu(QMenu& menu, QWidget*, QPoint) {
    AddChapterPractice(menu, chapters_, pageShown_, [this](const QString& chapter) { practise(chapter); });
}

// Navigates to the workbook first, then starts the chapter on the page when page() yields one.
// Without a built page, only the navigation happens.
void WorkbookFeature::practise(const QString& chapter) {
    navigator_.showPlace({QLatin1String(PageCode::kWorkbook), std::nullopt});
    if (WorkbookPage* shown = page())
        shown->startChapter(chapter);
}

// Null before buildPage has run. Otherwise the holder's content is cast to WorkbookPage, the type
// makePage produces.
WorkbookPage* WorkbookFeature::page() {
    return holder_ ? static_cast<WorkbookPage*>(holder_->content()) : nullptr;
}

void WorkbookFeature::showTopic(QListWidget& chapters) {
    navigator_.showPlace({QLatin1String(PageCode::kWorkbook), std::nullopt});
    // A click on the topic itself cleared the chapters before.
    if (chapters.count() == 0)
        fillChapters(chapters);
    // The overview is refreshed and shown only if the page exists.
    if (WorkbookPage* shown = page())
        shown->showOverview();
}

// The titles follow the order of WorkbookChapter, because chapterClicked maps a row number through
// that enum.
void WorkbookFeature::fillChapters(QListWidget& chapters) {
    chapters.clear();
    const QString titles[] = {ExerciseTitle(Exercise::IrregularForms), ExerciseTitle(Exercise::FromCzech),
                              ExerciseTitle(Exercise::Tenses), QStringLiteral("Opakovat chyby"),
                              QStringLiteral("Přehled")};
    for (const QString& title : titles)
        chapters.addItem(new QListWidgetItem(icons_->icon(Icon::Page), title));
}

// Does nothing, not even navigate, while there is no page. Row 4 and any other row number go to
// the overview.
void WorkbookFeature::chapterClicked(int row) {
    WorkbookPage* shown = page();
    if (!shown)
        return;
    navigator_.showPlace({QLatin1String(PageCode::kWorkbook), std::nullopt});
    switch (row) {
    case IrregularChapter: shown->startExercise(Exercise::IrregularForms); break;
    case CzechChapter: shown->startExercise(Exercise::FromCzech); break;
    case TensesChapter: shown->startExercise(Exercise::Tenses); break;
    case MistakesChapter: shown->repeatMistakes(); break;
    default: shown->showOverview(); break;
    }
}
