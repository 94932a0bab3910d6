#include "Sheet.h"

#include <QScrollBar>

Sheet::Sheet(const QString& name, QSize extent, QWidget* parent) : QScrollArea(parent) {
    setObjectName(name);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setWidgetResizable(false);
    setBackgroundRole(QPalette::Button);
    auto* surface = new QWidget;
    surface->setObjectName(name + QStringLiteral("Content"));
    surface->setBackgroundRole(QPalette::Button);
    surface->setAutoFillBackground(true);
    surface->setFixedSize(extent);
    setWidget(surface);
}

QSize Sheet::extent() const {
    return widget()->size();
}

void Sheet::setExtent(QSize extent) {
    widget()->setFixedSize(extent);
}

void Sheet::setPosition(int horizontal, int vertical) {
    horizontalScrollBar()->setValue(horizontal);
    verticalScrollBar()->setValue(vertical);
}

int Sheet::horizontalPosition() const {
    return horizontalScrollBar()->value();
}

int Sheet::verticalPosition() const {
    return verticalScrollBar()->value();
}
