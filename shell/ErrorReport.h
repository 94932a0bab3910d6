// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The application's error report: a message box titled with the application's
// name showing the error text. Tests replace the presenter so that nothing
// blocks in a modal box.

#include <QString>
#include <functional>

class QWidget;

using ErrorPresenter = std::function<void(QWidget* parent, const QString& text)>;

void ReportError(QWidget* parent, const QString& text);

// Replaces the presenter; an empty one restores the message box. Returns the
// previous presenter.
ErrorPresenter SetErrorPresenter(ErrorPresenter presenter);
