// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "FoundMark.h"

#include <QPainter>
#include <QPalette>
#include <QVariantAnimation>

namespace {
constexpr int kMargin = 2;
}

// The geometry is grown by kMargin on each side, so a rect at (10,10) of 100×20 becomes (8,8) of
// 104×24. raise() puts the mark above sibling widgets created before it.
FoundMark::FoundMark(QWidget* parent, const QRect& rect) : QWidget(parent) {
    setObjectName(QStringLiteral("FoundMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(rect.adjusted(-kMargin, -kMargin, kMargin, kMargin));
    raise();
    show();

    fade_ = new QVariantAnimation(this);
    fade_->setStartValue(kStartAlpha);
    fade_->setEndValue(0);
    fade_->setDuration(kFadeMs);
    fade_->setEasingCurve(QEasingCurve::InQuad);
    // Each step of the animation stores the new alpha and repaints, so paintEvent always draws the
    // current opacity.
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        alpha_ = value.toInt();
        update();
    });
    // Once the fade reaches 0 the widget deletes itself; until then it lives as the parent's
    // child.
    connect(fade_, &QVariantAnimation::finished, this, &QObject::deleteLater);
    fade_->start();
}

void FoundMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QColor fill = palette().color(QPalette::Highlight);
    fill.setAlpha(alpha_);
    painter.fillRect(rect(), fill);
    QColor edge = fill;
    // The outline is twice as opaque as the fill, capped at 255. At the start alpha 140 gives 280,
    // capped to 255, and alpha 60 gives 120.
    edge.setAlpha(std::min(255, alpha_ * 2));
    painter.setPen(edge);
    // Shrinking by one pixel keeps the one-pixel pen's right and bottom edges inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
