// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The main window's dictionary: its page (made when first shown), the top
// strip's button and F2, the caption that says whether the dictionaries are
// there, "Vyhledat ve slovníku" in the pages' context menus, and the places
// an entry leads to.
#include "MainForm.h"

#include "DeferredPage.h"
#include "DictionaryPage.h"
#include "Notebook.h"
#include "SearchIndex.h"
#include "Sheet.h"
#include "TablePanel.h"
#include "TolvexVerbSeam.h"
#include "WordUnderMouse.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStandardPaths>

namespace {

dict::DictionaryPaths DictionaryData() {
    return dict::DictionaryPaths::Debian(
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString());
}

} // namespace

bool DictionaryDataInstalled() {
    const dict::DictionaryPaths paths = DictionaryData();
    return QFileInfo::exists(QString::fromStdString(paths.englishCzechIndex)) &&
           QFileInfo::exists(QString::fromStdString(paths.czechEnglishIndex));
}

QString MainWindowCaption() {
    return DictionaryDataInstalled() ? QStringLiteral(" Brevanta")
                                     : QStringLiteral(" Brevanta - verze bez slovníku");
}

void TMainForm::addDictionaryPage(const PageRecord& record) {
    dictionaryHolder_ = new DeferredPage([this]() -> QWidget* {
        auto* page = new DictionaryPage(DictionaryData(), TolvexVerbSeam(LoadedFindBaseVerb()));
        connect(page, &DictionaryPage::conjugationRequested, this,
                [this](const QString& verb) { showConjugationOf(verb); });
        connect(page, &DictionaryPage::irregularRowRequested, this,
                [this](const QString& verb) { showIrregularRowOf(verb); });
        connect(page, &DictionaryPage::grammarPlaceRequested, this,
                [this](const QString& pageCode, const QString& position) {
                    showPlace({pageCode, position.toInt()});
                });
        return page;
    });
    Pages->addPage(record.codeText(), dictionaryHolder_);
    namePage(record, dictionaryHolder_, nullptr);

    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    f2->setContext(Qt::WindowShortcut);
    connect(f2, &QShortcut::activated, this, [this] { DictionaryButtonClick(); });
}

DictionaryPage* TMainForm::dictionaryPage() {
    return dictionaryHolder_ ? static_cast<DictionaryPage*>(dictionaryHolder_->content()) : nullptr;
}

void TMainForm::DictionaryButtonClick() {
    showPlace({QLatin1String(PageCode::kDictionary), std::nullopt});
    PanelTitle->setText(QString::fromUtf16(FindPage(PageCode::kDictionary)->caption));
    if (DictionaryPage* page = dictionaryPage())
        page->searchField()->setFocus(Qt::ShortcutFocusReason);
}

void TMainForm::lookUpInDictionary(const QString& word) {
    DictionaryButtonClick();
    if (DictionaryPage* page = dictionaryPage())
        page->lookUp(word);
}

void TMainForm::showIrregularRowOf(const QString& verb) {
    const QVector<QStringList>& rows = irregularRows();
    for (int r = 0; r < rows.size(); ++r) {
        if (rows[r].value(0) != verb)
            continue;
        for (const SearchEntry& entry : searchIndex().entries()) {
            if (entry.kind == SearchKind::Verb && entry.part == r) {
                showSearchEntry(entry);
                return;
            }
        }
    }
    showPlace({QLatin1String(PageCode::kIrregularVerbs), 0});
}

// ---------------------------------------------------------------- context menus

namespace {

// Offers the word under the mouse to the dictionary, after what the widget's
// own menu holds and what the window adds (reading aloud, pronunciation).
using MenuExtension = std::function<void(QMenu& menu, QWidget* target, QPoint pos)>;

class DictionaryLookupMenu : public QObject {
public:
    DictionaryLookupMenu(QWidget* target, std::function<void(const QString&)> lookUp, MenuExtension extend)
        : QObject(target), lookUp_(std::move(lookUp)), extend_(std::move(extend)) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu)
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        QString word;
        std::unique_ptr<QMenu> menu;
        if (auto* memo = qobject_cast<QPlainTextEdit*>(widget->parentWidget())) {
            // The event comes to the memo's viewport.
            word = WordAt(memo->cursorForPosition(menuEvent->pos()));
            menu.reset(memo->createStandardContextMenu(menuEvent->pos()));
        } else if (auto* panel = qobject_cast<TTablePanel*>(widget)) {
            word = WordInPanel(*panel, menuEvent->pos());
            menu = std::make_unique<QMenu>();
        }
        if (!menu || word.isEmpty())
            return false;
        if (!menu->isEmpty())
            menu->addSeparator();
        QAction* lookUp = menu->addAction(QStringLiteral("Vyhledat ve slovníku: %1").arg(word));
        connect(lookUp, &QAction::triggered, this, [this, word] { lookUp_(word); });
        extend_(*menu, widget, menuEvent->pos());
        menu->exec(menuEvent->globalPos());
        return true;
    }

private:
    std::function<void(const QString&)> lookUp_;
    MenuExtension extend_;
};

} // namespace

void TMainForm::offerDictionaryLookup(Sheet* sheet, bool panels) {
    const auto lookUp = [this](const QString& word) { lookUpInDictionary(word); };
    const auto extend = [this](QMenu& menu, QWidget* target, QPoint pos) {
        extendPageMenu(menu, target, pos);
    };
    for (QPlainTextEdit* memo : sheet->findChildren<QPlainTextEdit*>())
        new DictionaryLookupMenu(memo->viewport(), lookUp, extend);
    if (!panels)
        return;
    for (TTablePanel* panel : sheet->findChildren<TTablePanel*>())
        new DictionaryLookupMenu(panel, lookUp, extend);
}
