// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "SheetSurface.h"

#include "PageZoom.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

// Fills its own background in the Button role before each paint, so paintEvent draws only the
// items on top, and transparent labels show that fill.
SheetSurface::SheetSurface(QWidget* parent) : QWidget(parent) {
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

// There is no padding: the width is the text's horizontal advance and the height is the font's
// line height, as paintEvent draws it.
QSize SheetSurface::labelSize(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

// At another zoom, only a pixel-sized font is scaled, and a font set in points keeps its size. The
// label's top-left is scaled, and its size comes from measuring the text again.
SheetSurface::Shown SheetSurface::shownAtZoom(const PaintedItem& item) const {
    if (zoom_ == kNoZoom)
        return {item.rect, item.font};
    if (item.isPicture)
        return {ZoomedRect(item.rect, zoom_), item.font};
    // A label measures itself again in the larger font: its text is laid out
    // anew, not stretched.
    QFont font = item.font;
    if (font.pixelSize() > 0)
        font.setPixelSize(ZoomedFontPixels(font.pixelSize(), zoom_));
    const QPoint topLeft(ZoomedLength(item.rect.left(), zoom_), ZoomedLength(item.rect.top(), zoom_));
    return {QRect(topLeft, labelSize(item.text, font)), font};
}

// The returned index is the one callers keep to reach the item later; shown_ grows alongside, so
// the two vectors stay the same length.
int SheetSurface::addItem(const PaintedItem& item) {
    items_.append(item);
    shown_.append(shownAtZoom(item));
    return int(items_.size()) - 1;
}

void SheetSurface::setItemText(int index, const QString& text) {
    PaintedItem& item = items_[index];
    // The old shown rect is taken first so that the repaint also covers where a longer caption
    // stood before it shrank.
    const QRect old = shown_[index].rect;
    item.text = text;
    item.rect.setSize(labelSize(text, item.font));
    shown_[index] = shownAtZoom(item);
    update(old.united(shown_[index].rect));
}

void SheetSurface::setZoom(int percent) {
    if (percent == zoom_)
        return;
    zoom_ = percent;
    for (int i = 0; i < items_.size(); ++i)
        shown_[i] = shownAtZoom(items_[i]);
    update();
}

// Items are painted in list order, so a later item covers an earlier one. An item whose shown rect
// misses the dirty area is skipped.
void SheetSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    for (int i = 0; i < items_.size(); ++i) {
        const PaintedItem& item = items_[i];
        const Shown& shown = shown_[i];
        if (!shown.rect.intersects(dirty))
            continue;
        if (item.isPicture) {
            if (item.pixmap.isNull())
                continue;
            if (zoom_ == kNoZoom) {
                painter.drawPixmap(shown.rect.topLeft(), item.pixmap);
            } else {
                // Pictures have no outline to draw larger: scaled, smoothly.
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawPixmap(shown.rect, item.pixmap);
            }
            continue;
        }
        if (!item.transparent)
            painter.fillRect(shown.rect, item.background);
        painter.setFont(shown.font);
        painter.setPen(item.textColor);
        // The baseline sits one ascent below the shown rect's top, which matches labelSize's
        // height of one line.
        painter.drawText(shown.rect.left(), shown.rect.top() + QFontMetrics(shown.font).ascent(),
                         item.text);
    }
}
