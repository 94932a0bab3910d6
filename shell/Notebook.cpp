// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "Notebook.h"

#include <QCoreApplication>
#include <QResizeEvent>

namespace {
// The name of the dynamic property that holds each page's caption.
const char* const kCaption = "pageCaption";
}

Notebook::Notebook(QWidget* parent) : QStackedWidget(parent) {
    setObjectName(QStringLiteral("Pages"));
}

void Notebook::addPage(const QString& caption, QWidget* page) {
    page->setProperty(kCaption, caption);
    addWidget(page);
    // The page gets the notebook's size at once, even while hidden, so it can be positioned before
    // it is shown.
    page->setGeometry(contentsRect());
}

QWidget* Notebook::page(const QString& caption) const {
    // A linear search; with duplicate captions, the page added first wins.
    for (int i = 0; i < count(); ++i)
        if (widget(i)->property(kCaption).toString() == caption)
            return widget(i);
    return nullptr;
}

void Notebook::setActivePage(const QString& caption) {
    if (QWidget* p = page(caption)) {
        p->setGeometry(contentsRect());
        setCurrentWidget(p);
    }
}

QString Notebook::activePageCaption() const {
    // An empty notebook has no current widget, so it gives an empty caption.
    return currentWidget() ? currentWidget()->property(kCaption).toString() : QString();
}

void Notebook::resizeEvent(QResizeEvent* event) {
    QStackedWidget::resizeEvent(event);
    // Every page takes the notebook's size, not only the current one, so that
    // a page positioned while hidden is clamped as it will be shown.
    for (int i = 0; i < count(); ++i)
        widget(i)->setGeometry(contentsRect());
}

void ApplyPendingGeometry(QWidget* widget) {
    if (!widget->testAttribute(Qt::WA_PendingResizeEvent))
        return;
    // The flag is cleared first so that showing the widget later does not deliver the same resize
    // again; the event carries an invalid old size, as a first resize does.
    widget->setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent resize(widget->size(), QSize());
    QCoreApplication::sendEvent(widget, &resize);
}

void ApplyPendingGeometryUpTo(QWidget* widget, const QWidget* top) {
    // Walks from widget upward, so it stops at top or, when top is not an ancestor, after the
    // widget that has no parent.
    for (QWidget* w = widget; w && w != top; w = w->parentWidget())
        ApplyPendingGeometry(w);
}
