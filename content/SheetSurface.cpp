// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "SheetSurface.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

SheetSurface::SheetSurface(QWidget* parent) : QWidget(parent) {
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

QSize SheetSurface::labelSize(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

int SheetSurface::addItem(const PaintedItem& item) {
    items_.append(item);
    return int(items_.size()) - 1;
}

void SheetSurface::setItemText(int index, const QString& text) {
    PaintedItem& item = items_[index];
    const QRect old = item.rect;
    item.text = text;
    item.rect.setSize(labelSize(text, item.font));
    update(old.united(item.rect));
}

void SheetSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    for (const PaintedItem& item : items_) {
        if (!item.rect.intersects(dirty))
            continue;
        if (item.isPicture) {
            if (!item.pixmap.isNull())
                painter.drawPixmap(item.rect.topLeft(), item.pixmap);
            continue;
        }
        if (!item.transparent)
            painter.fillRect(item.rect, item.background);
        painter.setFont(item.font);
        painter.setPen(item.textColor);
        painter.drawText(item.rect.left(), item.rect.top() + QFontMetrics(item.font).ascent(),
                         item.text);
    }
}
