// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Keyboard use of the lists of the main window: Enter on a chapter or an
// index entry acts as a click on it (moving the selection alone still does
// nothing), and a popup menu opened that way opens at the item, not at the
// mouse, so the keyboard can go on in it.

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class QListWidget;
class QTreeWidget;

// Watches a list for Enter (Return or the keypad's Enter); with a current
// item, selects it and runs click. Owned by the list.
class ActivateOnEnter : public QObject {
    Q_OBJECT
public:
    ActivateOnEnter(QListWidget* list, std::function<void()> click);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* list_;
    std::function<void()> click_;
};

// Enter on the topic tree acts on the current topic as a click does (so the
// selected topic can be shown again, as a click on it does).
class ActivateTreeOnEnter : public QObject {
    Q_OBJECT
public:
    ActivateTreeOnEnter(QTreeWidget* tree, std::function<void()> click);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidget* tree_;
    std::function<void()> click_;
};

// While set, popup menus open at this screen point instead of the mouse.
// Enter on a chapter sets it to the chapter's item for the time of the click.
class PopupAnchor {
public:
    // Wraps the popup menus' current handler (whoever replaces the handler
    // later takes the anchor away; a window installs it when it is built).
    static void install();
    static void set(std::optional<QPoint> screenPos);
    static std::optional<QPoint> current();
};
