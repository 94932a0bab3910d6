// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "KeyboardAccess.h"

#include <PopupMenu.h>

#include <QKeyEvent>
#include <QListWidget>
#include <QTreeWidget>

namespace {

bool isEnter(QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shift with Enter still counts; Enter with Ctrl or Alt is passed on to the normal handling.
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// One anchor for the whole program, shared by both filters' clicks and the popup handler that
// install() sets up; it is empty whenever no keyboard click is under way.
std::optional<QPoint>& anchor() {
    static std::optional<QPoint> point;
    return point;
}

} // namespace

ActivateOnEnter::ActivateOnEnter(QListWidget* list, std::function<void()> click)
    : QObject(list), list_(list), click_(std::move(click)) {
    list_->installEventFilter(this);
}

bool ActivateOnEnter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != list_ || !isEnter(event))
        return QObject::eventFilter(watched, event);
    QListWidgetItem* item = list_->currentItem();
    // Enter is swallowed even without a current item, so the list never handles it itself.
    if (!item)
        return true;
    item->setSelected(true);
    // visualItemRect is in viewport coordinates, hence the mapping from the viewport; the menu
    // opens just below the item's left corner.
    const QRect rect = list_->visualItemRect(item);
    PopupAnchor::set(list_->viewport()->mapToGlobal(rect.bottomLeft()));
    click_();
    // Cleared right after the click, so only popups opened while click runs use the anchor.
    PopupAnchor::set(std::nullopt);
    return true;
}

ActivateTreeOnEnter::ActivateTreeOnEnter(QTreeWidget* tree, std::function<void()> click)
    : QObject(tree), tree_(tree), click_(std::move(click)) {
    tree_->installEventFilter(this);
}

bool ActivateTreeOnEnter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != tree_ || !isEnter(event))
        return QObject::eventFilter(watched, event);
    if (tree_->currentItem())
        click_();
    return true;
}

void PopupAnchor::install() {
    // The handler in place now (tests put a recorder there; the program has
    // none, which means QMenu::exec).
    TPopupMenu::Handler previous = TPopupMenu::setPopupHandler({});
    // Clearing the handler returned the one that was in place; the new handler wraps it and hands
    // it the anchored point instead of the asked one.
    TPopupMenu::setPopupHandler([previous](TPopupMenu* menu, const QPoint& screenPos) {
        // Falls back to the point the menu asked for when no anchor is set.
        const QPoint at = anchor().value_or(screenPos);
        if (previous)
            previous(menu, at);
        else
            menu->exec(at);
    });
}

void PopupAnchor::set(std::optional<QPoint> screenPos) {
    anchor() = screenPos;
}

std::optional<QPoint> PopupAnchor::current() {
    return anchor();
}
