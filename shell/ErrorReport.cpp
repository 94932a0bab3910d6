// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "ErrorReport.h"

#include <QMessageBox>

#include <utility>

namespace {
// A function-local static made on first use. While it is empty, ReportError shows the message box.
ErrorPresenter& presenter() {
    static ErrorPresenter p;
    return p;
}
} // namespace

void ReportError(QWidget* parent, const QString& text) {
    if (presenter()) {
        presenter()(parent, text);
        return;
    }
    QMessageBox::critical(parent, QStringLiteral("Brevanta"), text);
}

// std::exchange installs the new presenter and returns the old one, so a test can put it back
// afterwards.
ErrorPresenter SetErrorPresenter(ErrorPresenter p) {
    return std::exchange(presenter(), std::move(p));
}
