// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "ClassicEdit.h"

#include <QPainter>
#include <qdrawutil.h>

ClassicEdit::ClassicEdit(Border border, QWidget* parent) : QLineEdit(parent), border_(border) {
    setFrame(false);
    const int w = borderWidth();
    setTextMargins(w, w, w, w);
}

void ClassicEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter p(this);
    if (border_ == Border::Sunken3D) {
        // Outer edge shadow over highlight, inner edge dark shadow over midlight.
        qDrawWinPanel(&p, rect(), palette(), true);
        return;
    }
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
