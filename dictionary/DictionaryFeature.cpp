// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "DictionaryFeature.h"

#include "CzechVerbs.h"
#include "DeferredPage.h"
#include "DictionaryPage.h"
#include "Ex3DButton.h"
#include "Icon.h"
#include "Navigator.h"
#include "WindowParts.h"
#include "WordUnderMouse.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QShortcut>
#include <QStandardPaths>

dict::DictionaryPaths DictionaryData() {
    return dict::DictionaryPaths::Debian(
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString());
}

// Checks only that the index files of both directions exist, without opening them; the text files
// and Hunspell files are not checked.
bool DictionaryDataInstalled() {
    const dict::DictionaryPaths paths = DictionaryData();
    return QFileInfo::exists(QString::fromStdString(paths.englishCzechIndex)) &&
           QFileInfo::exists(QString::fromStdString(paths.czechEnglishIndex));
}

std::vector<std::string> EnglishVerbsOfCzechVerb(const std::string& czech) {
    // A function-local static is built once on the first call and kept until the program ends, so
    // later calls reuse whatever it has already loaded. Its Hunspell paths are emptied and it gets
    // a default VerbSeam.
    static dict::Dictionary dictionary = [] {
        dict::DictionaryPaths paths = DictionaryData();
        paths.englishHunspell.clear();
        paths.czechHunspell.clear();
        return dict::Dictionary(std::move(paths), {});
    }();
    // Without the data files the answer is an empty list, not an error.
    if (!dictionary.DataPresent())
        return {};
    // The look-up's errors and formsPending flag are dropped; only the found entries reach
    // EnglishVerbsOf.
    return dict::EnglishVerbsOf(czech, dictionary.Lookup(czech).found);
}

DictionaryFeature::DictionaryFeature(Navigator& navigator, const WindowParts& parts, SpeechEngineSource speech,
                                     std::function<dict::VerbSeam()> verbs)
    : Feature(parts.window), navigator_(navigator), speech_(std::move(speech)), verbs_(std::move(verbs)) {
    // Right after the search field, which belongs to the same search for words.
    TEx3DButton* globe = AddTopStripButton(parts.topStrip, parts.icons, "DictionaryButton",
                                           TopStrip::kDictionaryButtonLeft, Icon::Globe,
                                           QStringLiteral("Slovník (F2)"));
    // The help calls the globe "tlačítko Slovník": so does a screen reader.
    globe->setAccessibleName(QStringLiteral("Slovník"));
    globe->setAccessibleDescription(QStringLiteral("Otevře slovník (F2)"));
    connect(globe, &TEx3DButton::clicked, this, &DictionaryFeature::showPage);
    // The shortcut belongs to the main window, and WindowShortcut makes F2 work wherever the focus
    // is inside that window.
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), parts.window);
    f2->setContext(Qt::WindowShortcut);
    connect(f2, &QShortcut::activated, this, &DictionaryFeature::showPage);
}

QWidget* DictionaryFeature::buildPage(const PageRecord& record, Sheet*) {
    if (record.kind != PageKind::Dictionary)
        return nullptr;
    // DeferredPage calls this factory only when it needs its content, so the DictionaryPage, its
    // dictionary and the verbs_() and speech_() calls all wait until then. Each call of buildPage
    // replaces holder_.
    holder_ = new DeferredPage([this]() -> QWidget* {
        auto* page = new DictionaryPage(DictionaryData(), verbs_());
        page->setSpeechEngine(speech_());
        connect(page, &DictionaryPage::conjugationRequested, this,
                [this](const QString& verb) { navigator_.conjugate(verb); });
        connect(page, &DictionaryPage::irregularRowRequested, this, [this](const QString& verb) {
            // showIrregularRow_ is tested when the signal arrives, not when it is connected, so it
            // may be set after the page is built.
            if (showIrregularRow_)
                showIrregularRow_(verb);
        });
        connect(page, &DictionaryPage::grammarPlaceRequested, this,
                [this](const QString& pageCode, const QString& position) {
                    // The position text becomes a number through toInt, which gives 0 for text
                    // that is not a number.
                    navigator_.showPlace({pageCode, position.toInt()});
                });
        return page;
    });
    return holder_;
}

DictionaryPage* DictionaryFeature::page() {
    // The cast depends on the factory above being the only one that fills holder_.
    return holder_ ? static_cast<DictionaryPage*>(holder_->content()) : nullptr;
}

void DictionaryFeature::showPage() {
    navigator_.showPlace({QLatin1String(PageCode::kDictionary), std::nullopt});
    if (DictionaryPage* shown = page())
        shown->searchField()->setFocus(Qt::ShortcutFocusReason);
}

void DictionaryFeature::lookUp(const QString& word) {
    // showPage comes first so the page is shown before the look-up. If page() is still null
    // afterwards, the word is not looked up.
    showPage();
    if (DictionaryPage* shown = page())
        shown->lookUp(word);
}

void DictionaryFeature::extendWordMenu(QMenu& menu, QWidget* target, QPoint pos) {
    const QString word = WordUnder(target, pos);
    if (word.isEmpty())
        return;
    // The separator goes in only when the menu already holds items, so an empty menu does not
    // start with one.
    if (!menu.isEmpty())
        menu.addSeparator();
    QAction* action = menu.addAction(QStringLiteral("Vyhledat ve slovníku: %1").arg(word));
    // The word is captured by value, so the action still has it after this function returns.
    connect(action, &QAction::triggered, this, [this, word] { lookUp(word); });
}
