// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "ChapterMenus.h"

#include "ImageList.h"
#include "Navigator.h"
#include "PopupMenu.h"
#include "core/PopupMenuTable.h"

#include <QAction>

ChapterMenus::ChapterMenus(Navigator& navigator, TImageList* icons, QWidget* window)
    : QObject(window), navigator_(navigator), icons_(icons), window_(window) {}

void ChapterMenus::build() {
    // built() tests the first menu slot, so after one build later calls return at once.
    if (built())
        return;
    int number = 0;
    for (const PopupMenuInfo& info : PopupMenus()) {
        auto* menu = new TPopupMenu(window_);
        menu->setObjectName(QString::fromLatin1(info.name));
        for (const PopupItemInfo& item : info.items) {
            // An item with no name becomes a separator.
            if (!item.name) {
                menu->addSeparator()->setObjectName(QStringLiteral("N1"));
                continue;
            }
            QAction* action = menu->addAction(icons_->icon(item.icon), QString::fromUtf16(item.caption));
            action->setObjectName(QString::fromLatin1(item.name));
            action->setProperty("Tag", item.tag);
            // The lambda captures this rather than the page, so an item goes to whatever page_
            // holds when it is triggered. The item's Tag gives the position on that page.
            connect(action, &QAction::triggered, this, [this, action] {
                navigator_.showPlace({QString::number(page_), action->property("Tag").toInt()});
            });
        }
        menus_[number++] = menu;
    }
}

TPopupMenu* ChapterMenus::menu(int number) {
    // Menu numbers run from 1, and the menus are built on the first request.
    if (number < 1 || number > 4)
        return nullptr;
    build();
    return menus_[number - 1];
}

void ChapterMenus::open(int page, int number, QPoint at) {
    // page_ is set before the popup opens so that its items see the page the menu was opened for.
    page_ = page;
    if (TPopupMenu* popup = menu(number))
        popup->Popup(at);
}
