// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "FocusRing.h"

#include <QEvent>
#include <QPainter>

FocusRing::FocusRing(QWidget* target) : QWidget(target), target_(target) {
    setObjectName(QStringLiteral("FocusRing"));
    // Clicks pass through the ring to the target beneath it, and with no system background only
    // the frame is painted, so the target's own drawing shows inside it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // The ring never takes the focus, because doing so would take it from the target and hide the
    // ring again.
    setFocusPolicy(Qt::NoFocus);
    // As a child of the target, the ring uses the target's coordinates, so the target's rect
    // covers it exactly.
    setGeometry(target->rect());
    hide();
    target->installEventFilter(this);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_) {
        switch (event->type()) {
        case QEvent::FocusIn:
            setGeometry(target_->rect());
            // Raised above the target's other children, which would otherwise paint over the
            // frame.
            raise();
            show();
            break;
        case QEvent::FocusOut:
            hide();
            break;
        case QEvent::Resize:
            setGeometry(target_->rect());
            break;
        case QEvent::ChildAdded:
            // A child added later (a sheet's content) must not cover the ring.
            if (isVisible())
                raise();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor colour = target_->palette().color(QPalette::Active, QPalette::Highlight);
    const QRect r = rect();
    p.fillRect(r.left(), r.top(), r.width(), kWidth, colour);
    // QRect::bottom() is top + height - 1, hence the + 1: with top 0 and height 100, bottom is 99
    // and the strip covers rows 98 and 99; right() works the same way.
    p.fillRect(r.left(), r.bottom() - kWidth + 1, r.width(), kWidth, colour);
    p.fillRect(r.left(), r.top(), kWidth, r.height(), colour);
    p.fillRect(r.right() - kWidth + 1, r.top(), kWidth, r.height(), colour);
}
