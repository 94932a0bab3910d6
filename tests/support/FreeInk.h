// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// How many pixel rows a text's letters take when drawn freely, with nothing
// to cut them: accents over capitals and descenders included. Pixel tests
// compare a text drawn in its place with this.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

inline int FreeInkRows(const QString& text, const QFont& font) {
    QImage img(600, 160, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPoint(10, 110), text);
    p.end();
    int first = -1;
    int last = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}
