// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "PopupMenu.h"

#include <utility>

namespace {
// A function-local static, empty until set and shared by every menu.
TPopupMenu::Handler& popupHandler() {
    static TPopupMenu::Handler handler;
    return handler;
}
} // namespace

TPopupMenu::TPopupMenu(QWidget* parent) : QMenu(parent) {}

void TPopupMenu::Popup(const QPoint& screenPos) {
    // An empty std::function tests false, so without a handler the menu runs exec(), which blocks
    // until it closes.
    if (popupHandler())
        popupHandler()(this, screenPos);
    else
        exec(screenPos);
}

TPopupMenu::Handler TPopupMenu::setPopupHandler(Handler handler) {
    // Returning the old handler lets a test put it back afterwards.
    return std::exchange(popupHandler(), std::move(handler));
}
