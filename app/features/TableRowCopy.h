// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Selecting rows of a table on a sheet and copying them. A table is a row
// of table panels side by side with the same top, height and row count; a
// click on a row selects it, Shift+click, a drag or Shift+Up/Down extend
// the selection, Up/Down move it, and Ctrl+C or the context menu's
// "Kopírovat" put the rows on the clipboard as tab-separated text and HTML.

#include <QObject>
#include <QPoint>
#include <QVector>

#include <functional>

class Sheet;
class TPopupMenu;
class TTablePanel;
class QAction;
class QMenu;
class QWidget;

class TableRowCopy : public QObject {
    Q_OBJECT
public:
    // Watches every table panel on the sheet's content; owned by the sheet.
    explicit TableRowCopy(Sheet* sheet);

    // The selected rows, cell by cell, left to right; empty without a selection.
    QVector<QStringList> selectedRows() const;
    // Puts the selected rows on the clipboard; false without a selection.
    bool copy() const;
    // Selects rows first ... last (from 0) of the table the panel stands in.
    void select(TTablePanel* panel, int first, int last);

    TPopupMenu* menu() const { return menu_; }

    // Adds the window's own entries for the clicked place (the word under
    // the mouse in the dictionary, its pronunciation) after "Kopírovat".
    using MenuExtension = std::function<void(QMenu& menu, TTablePanel* panel, QPoint pos)>;
    void setMenuExtension(MenuExtension extend) { extend_ = std::move(extend); }
    // A page whose rows open a menu of its own keeps it: the panels then
    // pass the right click on to the page.
    void leaveContextMenuToPage() { ownMenu_ = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVector<TTablePanel*> tableOf(TTablePanel* panel) const;
    int rowAt(TTablePanel* panel, int y) const;
    void showSelection();

    Sheet* sheet_;
    QVector<TTablePanel*> table_; // the table of the selection
    int anchor_ = -1;
    int current_ = -1;
    QWidget* mark_ = nullptr;
    TPopupMenu* menu_ = nullptr;
    QAction* copyAction_ = nullptr;
    MenuExtension extend_;
    bool ownMenu_ = true;
};
