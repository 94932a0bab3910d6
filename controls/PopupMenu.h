// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// TPopupMenu: a QMenu with the few properties the program's popup menus need
// (AutoPopup, Tag, PopupComponent). Every popup goes through Popup(), which
// hands the menu to a replaceable handler, so that tests can record popups
// instead of blocking in a modal menu loop.

#include <QMenu>
#include <QPoint>
#include <functional>

class TPopupMenu : public QMenu {
    Q_OBJECT
public:
    using Handler = std::function<void(TPopupMenu* menu, const QPoint& screenPos)>;

    explicit TPopupMenu(QWidget* parent = nullptr);

    bool AutoPopup() const { return FAutoPopup; }
    void setAutoPopup(bool value) { FAutoPopup = value; }

    int Tag() const { return FTag; }
    void setTag(int value) { FTag = value; }

    QObject* PopupComponent() const { return FPopupComponent; }
    void setPopupComponent(QObject* value) { FPopupComponent = value; }

    // Shows the menu with its top-left corner at screenPos; returns when the
    // menu has closed (with the default handler).
    void Popup(const QPoint& screenPos);

    // Replaces the handler for every menu; an empty handler restores the
    // default (QMenu::exec). Returns the previous handler.
    static Handler setPopupHandler(Handler handler);

private:
    bool FAutoPopup = true;
    int FTag = 0;
    QObject* FPopupComponent = nullptr;
};
