// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "DeferredPage.h"

#include <QVBoxLayout>

DeferredPage::DeferredPage(std::function<QWidget*()> make, QWidget* parent)
    : QWidget(parent), make_(std::move(make)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

QWidget* DeferredPage::content() {
    if (!content_) {
        content_ = make_();
        layout()->addWidget(content_);
        // The layout would show it only on the next turn of the event loop,
        // too late for a caller that gives one of its fields the focus.
        content_->show();
    }
    return content_;
}

void DeferredPage::showEvent(QShowEvent* event) {
    content();
    QWidget::showEvent(event);
}
