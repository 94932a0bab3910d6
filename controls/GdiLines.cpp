// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "GdiLines.h"

#include <QMap>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace gdi {

namespace {

// Bresenham along the major axis, stopping one step before the end point.
template <typename Plot> void plotLine(QPoint from, QPoint to, Plot plot) {
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int sx = dx > 0 ? 1 : -1;
    const int sy = dy > 0 ? 1 : -1;
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    const bool xMajor = ax >= ay;
    const int major = xMajor ? ax : ay;
    const int minor = xMajor ? ay : ax;
    int x = from.x();
    int y = from.y();
    int err = 2 * minor - major;
    for (int i = 0; i < major; ++i) {
        plot(x, y);
        if (err > 0) {
            (xMajor ? y : x) += xMajor ? sy : sx;
            err -= 2 * major;
        }
        err += 2 * minor;
        (xMajor ? x : y) += xMajor ? sx : sy;
    }
}

} // namespace

void lineTo(QPainter& p, const QColor& color, QPoint from, QPoint to) {
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    if (dx == 0 && dy == 0)
        return;
    // Straight lines are the common case (hundreds per page): one fill each.
    if (dy == 0) {
        const int left = dx > 0 ? from.x() : to.x() + 1;
        p.fillRect(left, from.y(), std::abs(dx), 1, color);
        return;
    }
    if (dx == 0) {
        const int top = dy > 0 ? from.y() : to.y() + 1;
        p.fillRect(from.x(), top, 1, std::abs(dy), color);
        return;
    }
    plotLine(from, to, [&](int x, int y) { p.fillRect(x, y, 1, 1, color); });
}

void polyline(QPainter& p, const QColor& color, const QPolygon& points) {
    for (qsizetype i = 1; i < points.size(); ++i)
        lineTo(p, color, points.at(i - 1), points.at(i));
}

void polygon(QPainter& p, const QColor& pen, const QColor& fill, const QPolygon& points) {
    if (points.isEmpty())
        return;
    QPolygon closed = points;
    if (closed.first() != closed.last())
        closed.append(closed.first());
    // The interior is every pixel between the outline's leftmost and
    // rightmost pixel of each line (the shapes drawn here are convex); the
    // outline then goes over it, so fill and pen meet without a gap.
    QMap<int, std::pair<int, int>> spans;
    for (qsizetype i = 1; i < closed.size(); ++i)
        plotLine(closed.at(i - 1), closed.at(i), [&](int x, int y) {
            auto it = spans.find(y);
            if (it == spans.end())
                spans.insert(y, {x, x});
            else
                *it = {std::min(it->first, x), std::max(it->second, x)};
        });
    for (auto it = spans.cbegin(); it != spans.cend(); ++it)
        p.fillRect(it->first, it.key(), it->second - it->first + 1, 1, fill);
    polyline(p, pen, closed);
}

} // namespace gdi
