// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The main window's dictionary: its page (made when first shown), the top
// strip's button and F2, the caption that says whether the dictionaries are
// there, "Vyhledat ve slovníku" in the pages' context menus, and the places
// an entry leads to.
#include "MainForm.h"

#include "CzechVerbs.h"
#include "DeferredPage.h"
#include "DictionaryHits.h"
#include "DictionaryPage.h"
#include "HeadwordFinder.h"
#include "Notebook.h"
#include "SearchBox.h"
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

// The search field's own dictionary, opened on a thread of its own right
// after the window's first picture or at the first search (so that neither
// the start nor a key press waits for it); it reports to the field once it
// answers. A child of the
// window: its thread is waited for before the window is gone.
class SearchFieldDictionary : public QObject {
public:
    SearchFieldDictionary(SearchBox* field, QObject* parent)
        : QObject(parent), field_(field), finder_(DictionaryData()) {}

    void open() {
        finder_.Open([this] {
            QMetaObject::invokeMethod(this, [this] { field_->dictionaryOpened(); }, Qt::QueuedConnection);
        });
    }

    QVector<DictionaryHit> headwords(const QString& query) {
        QVector<DictionaryHit> hits;
        // A few of each direction are enough to choose kMaxDictionaryHits from.
        for (const dict::HeadwordHit& hit : finder_.Find(query.toStdString(), kMaxDictionaryHits))
            hits.append({QString::fromStdString(hit.headword), hit.direction == dict::Direction::EnglishCzech});
        return hits;
    }

private:
    SearchBox* field_;
    dict::HeadwordFinder finder_;
};

} // namespace

bool DictionaryDataInstalled() {
    const dict::DictionaryPaths paths = DictionaryData();
    return QFileInfo::exists(QString::fromStdString(paths.englishCzechIndex)) &&
           QFileInfo::exists(QString::fromStdString(paths.czechEnglishIndex));
}

std::vector<std::string> EnglishVerbsOfCzechVerb(const std::string& czech) {
    static dict::Dictionary dictionary = [] {
        dict::DictionaryPaths paths = DictionaryData();
        paths.englishHunspell.clear();
        paths.czechHunspell.clear();
        return dict::Dictionary(std::move(paths), {});
    }();
    if (!dictionary.DataPresent())
        return {};
    return dict::EnglishVerbsOf(czech, dictionary.Lookup(czech).found);
}

QString MainWindowCaption() {
    return DictionaryDataInstalled() ? QStringLiteral(" Brevanta")
                                     : QStringLiteral(" Brevanta - verze bez slovníku");
}

void TMainForm::addDictionaryPage(const PageRecord& record) {
    dictionaryHolder_ = new DeferredPage([this]() -> QWidget* {
        auto* page = new DictionaryPage(DictionaryData(), TolvexVerbSeam(LoadedFindBaseVerb()));
        page->setSpeechEngine(speechEngine());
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

void TMainForm::offerDictionaryHits() {
    auto* dictionary = new SearchFieldDictionary(SearchField, this);
    SearchField->setDictionaryLookup([dictionary](const QString& query) { return dictionary->headwords(query); },
                                     [dictionary] { dictionary->open(); });
    connect(SearchField, &SearchBox::dictionaryChosen, this,
            [this](const QString& headword) { lookUpInDictionary(headword); });
}

DictionaryPage* TMainForm::dictionaryPage() {
    return dictionaryHolder_ ? static_cast<DictionaryPage*>(dictionaryHolder_->content()) : nullptr;
}

void TMainForm::DictionaryButtonClick() {
    showPlace({QLatin1String(PageCode::kDictionary), std::nullopt});
    if (DictionaryPage* page = dictionaryPage())
        page->searchField()->setFocus(Qt::ShortcutFocusReason);
}

void TMainForm::lookUpInDictionary(const QString& word) {
    DictionaryButtonClick();
    if (DictionaryPage* page = dictionaryPage())
        page->lookUp(word);
}

void TMainForm::showIrregularRowOf(const QString& verb) {
    // The row asked for is shown whatever was typed in the filter before.
    if (VerbFilter && !VerbFilter->text().isEmpty())
        VerbFilter->clear();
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

// A memo's own menu (copy, select all) and after it the window's entries
// for the word under the mouse.
using MenuExtension = std::function<void(QMenu& menu, QWidget* target, QPoint pos)>;

class MemoWordMenu : public QObject {
public:
    MemoWordMenu(QPlainTextEdit* memo, MenuExtension extend)
        : QObject(memo), memo_(memo), extend_(std::move(extend)) {
        memo->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu)
            return false;
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        std::unique_ptr<QMenu> menu(memo_->createStandardContextMenu(menuEvent->pos()));
        extend_(*menu, static_cast<QWidget*>(watched), menuEvent->pos());
        menu->exec(menuEvent->globalPos());
        return true;
    }

private:
    QPlainTextEdit* memo_;
    MenuExtension extend_;
};

} // namespace

void TMainForm::offerDictionaryLookup(Sheet* sheet) {
    for (QPlainTextEdit* memo : sheet->findChildren<QPlainTextEdit*>())
        new MemoWordMenu(memo, [this](QMenu& menu, QWidget* target, QPoint pos) {
            addWordActions(menu, target, pos);
        });
}

void TMainForm::addWordActions(QMenu& menu, QWidget* target, QPoint pos) {
    QString word;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(target->parentWidget()))
        word = WordAt(memo->cursorForPosition(pos)); // the event came to the memo's viewport
    else if (auto* panel = qobject_cast<TTablePanel*>(target))
        word = WordInPanel(*panel, pos);
    if (!word.isEmpty()) {
        if (!menu.isEmpty())
            menu.addSeparator();
        QAction* lookUp = menu.addAction(QStringLiteral("Vyhledat ve slovníku: %1").arg(word));
        connect(lookUp, &QAction::triggered, this, [this, word] { lookUpInDictionary(word); });
    }
    extendPageMenu(menu, target, pos);
}
