// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The help window: a fixed text in a read-only memo. Created hidden at start-up;
// closing it only hides it, so it keeps its place and scroll position.

#include <QWidget>

class QPlainTextEdit;

class THelpForm : public QWidget {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* parent = nullptr);

    // Places the window at the top right of the screen, 5 px from both edges.
    void FormCreate();

    QPlainTextEdit* memo() const { return Memo; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* Memo = nullptr;
    bool placed_ = false;
};
