// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The search field of the top strip and its list of results. The list is a
// child of the window (not a popup window, so the field keeps the keyboard)
// laid under the field while there are results to show.

#include "DictionaryHits.h"

#include <QLineEdit>

#include <functional>

class QListWidget;
class QListWidgetItem;
class SearchIndex;

class SearchBox : public QLineEdit {
    Q_OBJECT
public:
    // Left edge and size of the field on the top strip: right of the
    // history buttons (ForwardButton at Left 110, 24 px wide) with a gap.
    static constexpr int kFieldLeft = 140;
    static constexpr int kFieldWidth = 220;
    static constexpr int kFieldHeight = 22;
    static constexpr int kListWidth = 440;
    static constexpr int kListMaxHeight = 320;

    // The list is created as a child of host, which it may overlap anywhere.
    SearchBox(QWidget* parent, QWidget* host);

    // The index, asked for at the first search.
    void setIndexSource(std::function<const SearchIndex&()> source);
    // Infinitives of which a typed word is a form; offered before the matches.
    void setVerbLookup(std::function<QStringList(const QString&)> lookup);
    // The dictionary's headwords for a query, a few, marked "Slovník": two
    // before the grammar's places and the rest after them, or all of them
    // first when the query is only a word (DictionaryHitsBeforeGrammar).
    // The look-up answers at once, with nothing while the dictionary is still
    // opening; open is asked once, by openDictionary() or at the first
    // search, and the opened dictionary says so by dictionaryOpened().
    void setDictionaryLookup(std::function<QVector<DictionaryHit>(const QString&)> lookup,
                             std::function<void()> open);
    // The dictionary answers from now on: the list on show gets its hits, the
    // row chosen stays chosen.
    void dictionaryOpened();
    // Starts opening the dictionary, once (the window asks right after its
    // first picture): true when it started now.
    bool openDictionary();
    bool dictionaryOpen() const { return dictionaryOpen_; }

    QListWidget* resultList() const { return list_; }
    // Runs the search for the field's text now and shows or hides the list.
    void refresh();
    // Acts on a row of the list as Enter or a click does.
    void activateRow(int row);

Q_SIGNALS:
    void entryChosen(int entry); // index into the SearchIndex's entries
    void verbChosen(const QString& verb);
    void dictionaryChosen(const QString& headword);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeList();
    void hideList();

    QWidget* host_;
    QListWidget* list_;
    std::function<const SearchIndex&()> indexSource_;
    std::function<QStringList(const QString&)> verbLookup_;
    std::function<QVector<DictionaryHit>(const QString&)> dictionaryLookup_;
    std::function<void()> openDictionary_;
    bool dictionaryOpen_ = false;
    bool dictionaryAsked_ = false;
};
