// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Line drawing with the classic canvas rule: a line covers its start point and
// every pixel up to, but not including, its end point. QPainter::drawLine
// includes both ends, which would put one extra pixel at every corner of the
// frames and arrows the controls draw, so they plot through here instead.

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QPolygon>

namespace gdi {

// One line from `from` up to, not including, `to`, one pixel thick.
void lineTo(QPainter& p, const QColor& color, QPoint from, QPoint to);

// Consecutive segments through `points`; like the classic Polyline the very
// last point is left out (it is drawn anyway when the path is closed).
void polyline(QPainter& p, const QColor& color, const QPolygon& points);

// A polygon filled with `fill` and outlined with `pen` through every vertex,
// closed back to the first point.
void polygon(QPainter& p, const QColor& pen, const QColor& fill, const QPolygon& points);

} // namespace gdi
