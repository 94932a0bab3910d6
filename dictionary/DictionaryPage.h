// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The dictionary page: a search field, the matching headwords and the entry.
// The entry links to the grammar (conjugation, the irregular verbs row, the
// page of a grammar word); the page only emits the requests, the window
// carries them out.

#include "Dictionary.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QLineEdit;
class QListWidget;
class QMenu;
class QTextBrowser;
class SpeakerButton;
class SpeechEngine;

class DictionaryPage : public QWidget {
    Q_OBJECT
public:
    // The dictionary opens on the first look-up, not here. Hunspell's
    // dictionaries load on a thread of their own from the moment the page is
    // first shown (or asked to look a word up); until they are there, an
    // entry is shown without the forms only Hunspell finds and shown again,
    // complete, when they are.
    DictionaryPage(dict::DictionaryPaths paths, dict::VerbSeam verbs, QWidget* parent = nullptr);
    ~DictionaryPage() override;

    // Looks the word up as if typed and confirmed (the context menu's
    // "Vyhledat ve slovníku").
    void lookUp(const QString& word);
    bool dataPresent() const;

    QLineEdit* searchField() const { return m_search; }
    QListWidget* headwordList() const { return m_headwords; }
    QTextBrowser* entryView() const { return m_entry; }

    // A speaker beside every English headword of the entry on show, and
    // "Přehrát výslovnost" in the headword's context menu. The engine must
    // outlive the page.
    void setSpeechEngine(SpeechEngine& engine);
    // The speakers on show, one per English headword, in the entry's order.
    const std::vector<SpeakerButton*>& headwordSpeakers() const { return m_speakers; }
    // The English headword whose heading line holds the point (in the entry
    // view's viewport); empty elsewhere.
    QString englishHeadwordAt(QPoint viewportPos) const;
    // The entry view's context menu for that point, as a right click opens it.
    std::unique_ptr<QMenu> contextMenuAt(QPoint viewportPos);

Q_SIGNALS:
    void conjugationRequested(const QString& verb);
    void irregularRowRequested(const QString& verb);
    // A page code and position as the alphabetical index stores them.
    void grammarPlaceRequested(const QString& pageCode, const QString& position);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prepareWordForms();
    void wordFormsReady();
    void fillHeadwords(const QString& prefix);
    void showEntries(const QString& word);
    void followLink(const QUrl& link);
    QString entryHtml(const dict::Found& found) const;
    void setEntryHtml(const QString& html, std::vector<QString> headwords = {});
    void makeSpeakers();
    void placeSpeakers();

    std::unique_ptr<dict::Dictionary> m_dictionary;
    QString m_incompleteWord; // shown without Hunspell's forms, to show again
    bool m_cacheNoticeShown = false; // why the cache folder is not used, said once
    dict::VerbSeam m_verbs;
    QLineEdit* m_search;
    QListWidget* m_headwords;
    QTextBrowser* m_entry;
    SpeechEngine* m_speech = nullptr;
    // Per entry on show, in order: its headword when English, else empty.
    std::vector<QString> m_entryHeadwords;
    std::vector<SpeakerButton*> m_speakers; // one per English headword
};
