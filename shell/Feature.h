// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// One feature of the main window (the conjugation, the dictionary, zoom ...):
// it builds its own pages, buttons, keys and menu entries when it is made,
// from the Navigator and the WindowParts it is given, and answers the hooks
// below, which the window calls on every feature in the order of the
// composition (app/Composition.cpp). Every hook is optional.

#include "PageCatalogue.h"

#include <QObject>
#include <QPoint>

class QListWidget;
class QMenu;
class QWidget;
class Sheet;

class Feature : public QObject {
public:
    using QObject::QObject;

    // The page of a catalogue record of a kind the feature builds (sheet is
    // the record's sheet, or nullptr); nullptr when the kind is not its own.
    virtual QWidget* buildPage(const PageRecord& record, Sheet* sheet);
    // A content sheet has just got its elements.
    virtual void sheetBuilt(const QString& pageCode, Sheet* sheet);
    // Entries for the word under the mouse, or the row, in a page's context
    // menu (target is the memo's viewport or the table panel).
    virtual void extendWordMenu(QMenu& menu, QWidget* target, QPoint pos);
    // Before another place is shown, and after one was.
    virtual void placeLeaving();
    virtual void placeShown(const QString& pageCode);
    // The window is shown for the first time.
    virtual void windowShown();
    // The window is about to close; false keeps it open.
    virtual bool mayClose();
    // Builds one more part that the first picture does not need; false when
    // every part stands.
    virtual bool buildNextPart();

    // A topic of the tree whose chapters are the feature's own (0: none).
    virtual int ownTopic() const;
    // The topic was chosen in the tree.
    virtual void showTopic(QListWidget& chapters);
    // The topic's chapters (none unless overridden), and a click on one of them.
    virtual void fillChapters(QListWidget& chapters);
    virtual void chapterClicked(int row);
};
