// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The main window's workbook: the page under the topic "Pracovní sešit"
// (made when first shown), its exercises in the chapter list, and the places
// a wrong answer leads to.
#include "MainForm.h"

#include "Conjugation.h"
#include "DeferredPage.h"
#include "ImageList.h"
#include "Notebook.h"
#include "VerbPatterns.h"
#include "ChapterPractice.h"
#include "WorkbookChapters.h"
#include "WorkbookData.h"
#include "WorkbookPage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStandardPaths>

namespace {

// The chapters of the topic, in list order.
enum WorkbookChapter { IrregularChapter, CzechChapter, TensesChapter, MistakesChapter, OverviewChapter };

// The tense exactly as the conjugation page would show it.
QString TenseFieldOf(const QString& verb, int code) {
    // Gives an empty string when the code names no tense or the verb cannot be conjugated.
    const std::optional<Tense> tense = TenseOfCode(code);
    if (!tense)
        return {};
    const Result<Conjugation> conjugation = Conjugate(verb.toStdString());
    if (!conjugation)
        return {};
    return QString::fromStdString(conjugation->tense(*tense));
}

} // namespace

// The factory runs only when the deferred page first builds its content. It opens the session file
// in the app data folder and hands open()'s notice to the page. It fills the items of the four
// exercises, then routes the page's requests to the conjugation page, the verb table, page "55"
// and rule places.
void TMainForm::addWorkbookPage(const PageRecord& record) {
    workbookHolder_ = new DeferredPage([this]() -> QWidget* {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        workbook_ = std::make_unique<WorkbookSession>(folder + QStringLiteral("/pracovni-sesit.json"),
                                                      [] { return QDate::currentDate(); });
        const QString notice = workbook_->open();
        QList<IrregularVerbRow> verbs;
        for (const QStringList& row : irregularRows())
            verbs << IrregularVerbRow{row.value(0), row.value(1), row.value(2), row.value(4)};
        workbook_->setItems(Exercise::IrregularForms, IrregularFormItems(verbs));
        workbook_->setItems(Exercise::FromCzech, FromCzechItems(verbs));
        workbook_->setItems(Exercise::Tenses, TenseItems(TenseFieldOf));
        workbook_->setItems(Exercise::Chapter, ChapterWorkbookItems(chapterExercises()));

        auto* page = new WorkbookPage(workbook_.get());
        page->setVerbPatterns(GroupByPattern(verbs));
        page->setNotice(notice);
        page->setChapters(chapterExercises());
        page->setSpeechEngine(speechEngine());
        connect(page, &WorkbookPage::irregularRowRequested, this,
                [this](const QString& verb) { showIrregularRowOf(verb); });
        connect(page, &WorkbookPage::conjugationRequested, this,
                [this](const QString& verb) { showConjugationOf(verb); });
        // Every entry of kTensePlaces with that code is shown on page "55"; a code with no entry
        // does nothing.
        connect(page, &WorkbookPage::tenseRequested, this, [this](int code) {
            for (const TensePlace& place : kTensePlaces)
                if (place.code == code)
                    showPlace({QStringLiteral("55"), place.position});
        });
        connect(page, &WorkbookPage::ruleRequested, this,
                [this](const RulePlace& rule) { showPlace({rule.page, rule.position}); });
        return page;
    });
    Pages->addPage(record.codeText(), workbookHolder_);
    namePage(record, workbookHolder_, nullptr);
}

// Loaded on the first call and cached; later calls return the same list.
const QList<ChapterFile>& TMainForm::chapterExercises() {
    if (!chapterExercises_)
        chapterExercises_ = BuiltInChapterExercises();
    return *chapterExercises_;
}

void TMainForm::buildChapterPractice() {
    chapterPractice_ = new ChapterPracticeButton(chapterExercises(),
                                                 [this](const QString& chapter) { practiseChapter(chapter); });
    // Two pixels under the title's height, matching the layout's top and bottom margins of 1.
    chapterPractice_->setFixedHeight(PanelTitle->height() - 2);
    chapterPractice_->setFont(QApplication::font()); // not the title's large bold letters
    auto* strip = new QHBoxLayout(PanelTitle);
    strip->setContentsMargins(0, 1, 4, 1);
    // The stretch pushes the button to the right end of the title strip.
    strip->addStretch();
    strip->addWidget(chapterPractice_);
}

// The workbook is shown first; if its page has not been built yet, no chapter is started.
void TMainForm::practiseChapter(const QString& chapter) {
    showPlace({QLatin1String(PageCode::kWorkbook), std::nullopt});
    if (WorkbookPage* page = workbookPage())
        page->startChapter(chapter);
}

WorkbookPage* TMainForm::workbookPage() {
    // The cast relies on the deferred factory returning a WorkbookPage.
    return workbookHolder_ ? static_cast<WorkbookPage*>(workbookHolder_->content()) : nullptr;
}

void TMainForm::showWorkbook() {
    showPlace({QLatin1String(PageCode::kWorkbook), std::nullopt});
    // A click on the topic itself cleared the chapters before.
    if (Chapters->count() == 0)
        fillWorkbookChapters();
    if (WorkbookPage* page = workbookPage())
        page->showOverview();
}

void TMainForm::fillWorkbookChapters() {
    Chapters->clear();
    // Order must match the WorkbookChapter enum, because WorkbookChapterClick turns the row number
    // into the chapter.
    const QString titles[] = {ExerciseTitle(Exercise::IrregularForms), ExerciseTitle(Exercise::FromCzech),
                              ExerciseTitle(Exercise::Tenses), QStringLiteral("Opakovat chyby"),
                              QStringLiteral("Přehled")};
    for (const QString& title : titles)
        Chapters->addItem(new QListWidgetItem(ImageList1->icon(9), title));
}

// Does nothing, not even showing the page, until the workbook page exists. Row 4 and any row out
// of range fall to the overview.
void TMainForm::WorkbookChapterClick(int row) {
    WorkbookPage* page = workbookPage();
    if (!page)
        return;
    showPlace({QLatin1String(PageCode::kWorkbook), std::nullopt});
    switch (row) {
    case IrregularChapter: page->startExercise(Exercise::IrregularForms); break;
    case CzechChapter: page->startExercise(Exercise::FromCzech); break;
    case TensesChapter: page->startExercise(Exercise::Tenses); break;
    case MistakesChapter: page->repeatMistakes(); break;
    default: page->showOverview(); break;
    }
}
