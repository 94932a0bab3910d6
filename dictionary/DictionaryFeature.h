// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The dictionary as a feature of the window: its page (made when first
// shown), the top strip's globe and F2, "Vyhledat ve slovníku" in the pages'
// context menus, and the places an entry leads to.

#include "Dictionary.h"
#include "Feature.h"
#include "SpeechEngine.h"
#include "VerbSeam.h"

#include <functional>
#include <string>
#include <vector>

class DeferredPage;
class DictionaryPage;
class Navigator;
struct WindowParts;

// Where Debian's FreeDict dictionaries and Hunspell's word lists are, with
// the reverse index cached under the user's cache folder.
dict::DictionaryPaths DictionaryData();
// Whether both FreeDict dictionaries are installed.
bool DictionaryDataInstalled();
// The English verbs of a Czech verb from the dictionary, for the conjugation
// page; the dictionary opens on the first call (Hunspell is left out: a
// Czech verb is looked up as typed).
std::vector<std::string> EnglishVerbsOfCzechVerb(const std::string& czech);

class DictionaryFeature : public Feature {
public:
    // verbs makes the dictionary's link to the verb library when the page is made.
    DictionaryFeature(Navigator& navigator, const WindowParts& parts, SpeechEngineSource speech,
                      std::function<dict::VerbSeam()> verbs);

    // Where the row of an irregular verb an entry names is shown.
    void setIrregularRowShower(std::function<void(const QString& verb)> show) { showIrregularRow_ = std::move(show); }

    // The page, made now if it was not yet.
    DictionaryPage* page();
    // Shows the page with its search field focused.
    void showPage();
    // Shows the page with the word looked up.
    void lookUp(const QString& word);

    QWidget* buildPage(const PageRecord& record, Sheet* sheet) override;
    void extendWordMenu(QMenu& menu, QWidget* target, QPoint pos) override;

private:
    Navigator& navigator_;
    SpeechEngineSource speech_;
    std::function<dict::VerbSeam()> verbs_;
    std::function<void(const QString&)> showIrregularRow_;
    DeferredPage* holder_ = nullptr;
};
