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

class QLineEdit;
class QListWidget;
class QTextBrowser;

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

Q_SIGNALS:
    void conjugationRequested(const QString& verb);
    void irregularRowRequested(const QString& verb);
    // A page code and position as the alphabetical index stores them.
    void grammarPlaceRequested(const QString& pageCode, const QString& position);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void prepareWordForms();
    void wordFormsReady();
    void fillHeadwords(const QString& prefix);
    void showEntries(const QString& word);
    void followLink(const QUrl& link);
    QString entryHtml(const dict::Found& found) const;

    std::unique_ptr<dict::Dictionary> m_dictionary;
    QString m_incompleteWord; // shown without Hunspell's forms, to show again
    dict::VerbSeam m_verbs;
    QLineEdit* m_search;
    QListWidget* m_headwords;
    QTextBrowser* m_entry;
};
