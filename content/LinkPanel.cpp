// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "LinkPanel.h"

#include <QMouseEvent>

LinkPanel::LinkPanel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    // Explicit roles: a child would take the sheet's button-face role otherwise.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    setFrameShape(QFrame::NoFrame);
}

void LinkPanel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

// Like a button: the click counts when the button is let go over the panel.
void LinkPanel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}
