// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The popup menus of the grammar chapters (core/PopupMenuTable): a chapter
// with a menu code opens one at the mouse, as does page 52's context menu;
// an item shows its place on the page the menu was opened for.

#include <QObject>
#include <QPoint>

class Navigator;
class QWidget;
class TImageList;
class TPopupMenu;

class ChapterMenus : public QObject {
public:
    // window is the menus' parent.
    ChapterMenus(Navigator& navigator, TImageList* icons, QWidget* window);

    // Not on the first picture: built right after it, or when first asked for.
    void build();
    bool built() const { return menus_[0] != nullptr; }
    // Menu 1 to 4, built now if it was not; nullptr for another number.
    TPopupMenu* menu(int number);
    // Opens the menu at the point for the page's places.
    void open(int page, int number, QPoint at);
    // The page the last menu was opened for.
    int page() const { return page_; }

private:
    Navigator& navigator_;
    TImageList* icons_;
    QWidget* window_;
    TPopupMenu* menus_[4] = {};
    int page_ = 0;
};
