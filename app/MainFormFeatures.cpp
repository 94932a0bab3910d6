// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The main window's features beyond navigation: the search field of the top
// strip and what it leads to, keyboard use of the lists, and the accessible
// names of the parts the window builds.
#include "MainForm.h"

#include "AccessibleNames.h"
#include "ConjugationPage.h"
#include "FocusRing.h"
#include "FoundMark.h"
#include "HelpForm.h"
#include "KeyboardAccess.h"
#include "Notebook.h"
#include "PageLibrary.h"
#include "SearchBox.h"
#include "SearchIndex.h"
#include "SearchJump.h"
#include "Sheet.h"
#include "VerbLookup.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTreeWidget>

namespace {

// The list's columns as the rows of the table they fill.
QVector<QStringList> rowsOf(const IrregularVerbList& list) {
    QVector<QStringList> rows;
    rows.reserve(list.count);
    for (int r = 0; r < list.count; ++r) {
        QStringList row;
        for (const QStringList& column : list.columns)
            row.append(column.value(r));
        rows.append(row);
    }
    return rows;
}

} // namespace

// ---------------------------------------------------------------- search

void TMainForm::buildSearch() {
    SearchField = new SearchBox(PanelTop, this);
    SearchField->setGeometry(SearchBox::kFieldLeft, 1, SearchBox::kFieldWidth,
                             SearchBox::kFieldHeight);
    // The index is built right after the first picture (buildNextPart), or
    // at the first search if that comes sooner.
    SearchField->setIndexSource([this]() -> const SearchIndex& { return searchIndex(); });
    SearchField->setVerbLookup([this](const QString& word) { return baseVerbsOf(word); });
    connect(SearchField, &SearchBox::entryChosen, this,
            [this](int entry) { showSearchEntry(searchIndex().entry(entry)); });
    connect(SearchField, &SearchBox::verbChosen, this,
            [this](const QString& verb) { showConjugationOf(verb); });
    offerDictionaryHits();

    auto* find = new QShortcut(QKeySequence::Find, this);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, SearchField, [this] {
        SearchField->setFocus(Qt::ShortcutFocusReason);
        SearchField->selectAll();
    });
}

const SearchIndex& TMainForm::searchIndex() {
    if (!searchIndex_)
        searchIndex_ = std::make_unique<SearchIndex>(
            BuildSearchIndex(PageLibrary::builtIn().pages(), irregularRows()));
    return *searchIndex_;
}

const QVector<QStringList>& TMainForm::irregularRows() {
    if (!irregularRows_)
        irregularRows_ = rowsOf(irregularVerbs());
    return *irregularRows_;
}

QStringList TMainForm::baseVerbsOf(const QString& word) {
    const QVector<QStringList>& rows = irregularRows();
    // The list is read only from a bound library; without one the library's
    // regular forms cannot be asked either.
    if (rows.isEmpty())
        return BaseVerbsOf(word, rows, VerbOracle{});
    return BaseVerbsOf(word, rows, LibraryVerbOracle());
}

void TMainForm::showSearchEntry(const SearchEntry& entry) {
    if (entry.kind == SearchKind::IndexCaption) {
        showPlace({entry.pageCode, entry.positionCode});
        MarkHeadingInView(pageSheet(entry.pageCode));
        return;
    }
    showPlace({entry.pageCode, std::nullopt});
    Sheet* sheet = pageSheet(entry.pageCode);
    if (!sheet)
        return;
    for (QWidget* w = sheet; w && w != Pages; w = w->parentWidget())
        ApplyPendingGeometry(w);
    ScrollToAndMark(sheet, entry);
}

void TMainForm::showConjugationOf(const QString& verb) {
    showPlace({QLatin1String(PageCode::kConjugation), 0});
    ConjugationPage* page = conjugationPage();
    if (!page)
        return;
    page->conjugate(verb);
    page->input()->setFocus();
}

// ---------------------------------------------------------------- keyboard

void TMainForm::showHelp() {
    if (!HelpForm)
        return;
    HelpForm->show();
    HelpForm->raise();
    HelpForm->activateWindow();
}

void TMainForm::buildKeyboardAccess() {
    // Enter acts as a click on chapters, index entries and topics; menus
    // opened from a chapter by the keyboard open at the chapter.
    new ActivateOnEnter(Chapters, [this] { ChaptersClick(); });
    new ActivateOnEnter(IndexList, [this] { IndexListClick(); });
    new ActivateTreeOnEnter(Topic, [this] { TopicClick(); });
    PopupAnchor::install();
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &TMainForm::showHelp);
    // Where the focus is, when the style shows it nowhere.
    for (QWidget* w : std::initializer_list<QWidget*>{Topic, Chapters, IndexList})
        new FocusRing(w);
    for (Sheet* s : std::as_const(sheetOrder_))
        new FocusRing(s);
}

// ---------------------------------------------------------------- accessible names

void TMainForm::nameMainWindowParts() {
    NameIfUnnamed(Topic, QStringLiteral("Obsah"),
                  QStringLiteral("Témata; výběr tématu ukáže jeho stránku"));
    NameIfUnnamed(Chapters, QStringLiteral("Kapitoly"),
                  QStringLiteral("Kapitoly tématu; Enter nebo klepnutí ukáže kapitolu"));
    NameIfUnnamed(IndexList, QStringLiteral("Rejstřík"),
                  QStringLiteral("Abecední rejstřík; Enter nebo klepnutí ukáže místo"));
    NameIfUnnamed(PanelTitle, QStringLiteral("Název stránky"));
    NameIfUnnamed(Pages, QStringLiteral("Stránky"));
}

void TMainForm::namePage(const PageRecord& record, QWidget* page, Sheet* sheet) {
    if (record.caption) {
        NameIfUnnamed(page, QString::fromUtf16(record.caption));
        return;
    }
    const QString code = record.codeText();
    const QString title = DefaultPageTitle(code);
    const QString description = QStringLiteral("Stránka %1").arg(code);
    NameIfUnnamed(page, title, description);
    NameIfUnnamed(sheet, title, description);
}
