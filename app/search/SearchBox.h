// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The search field of the top strip and its list of results. The list is a
// child of the window (not a popup window, so the field keeps the keyboard)
// laid under the field while there are results to show.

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

    QListWidget* resultList() const { return list_; }
    // Runs the search for the field's text now and shows or hides the list.
    void refresh();
    // Acts on a row of the list as Enter or a click does.
    void activateRow(int row);

Q_SIGNALS:
    void entryChosen(int entry); // index into the SearchIndex's entries
    void verbChosen(const QString& verb);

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
};
