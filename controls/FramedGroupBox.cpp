// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "FramedGroupBox.h"

#include <QPainter>

namespace {
// Distance in pixels from the box's left edge to where the caption's background fill begins.
constexpr int kCaptionLeft = 8;
}

FramedGroupBox::FramedGroupBox(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent) {
    setFlat(true);
    setContentsMargins(0, 0, 0, 0);
}

int FramedGroupBox::frameTop() const {
    // For a font 14 px high the frame's top edge lies at 7, so it runs through the caption line's
    // middle.
    return fontMetrics().height() / 2;
}

void FramedGroupBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int top = frameTop();
    const int w = width();
    const int h = height();
    // Etched: a shadow line with a highlight line one pixel right and down.
    p.setPen(palette().color(QPalette::Light));
    // The light rectangle is drawn first and the dark one over it, one pixel up and left. Where
    // they cross the dark line wins, so the light shows just inside the dark left and top edges
    // and beyond its right and bottom edges.
    p.drawRect(1, top + 1, w - 2, h - top - 2);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(0, top, w - 2, h - top - 2);
    if (title().isEmpty())
        return;
    const QFontMetrics fm = fontMetrics();
    // Exactly the caption's advance wide, with no padding, so the frame line resumes right after
    // the last letter.
    const QRect text(kCaptionLeft, 0, fm.horizontalAdvance(title()), fm.height());
    p.fillRect(text, palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title());
}
