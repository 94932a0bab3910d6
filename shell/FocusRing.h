// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// A visible mark of the keyboard focus on widgets whose style shows none
// (the topic tree, the lists, the page sheets): a two-pixel frame in the
// highlight colour along the widget's inner edge while it has the focus.
// It is a transparent child on top of the widget, so the widget's own
// drawing (and the pixels of an unfocused sheet) stay as they are.

#include <QWidget>

class FocusRing : public QWidget {
    Q_OBJECT
public:
    // Watches target and draws over it; owned by target.
    explicit FocusRing(QWidget* target);

    static constexpr int kWidth = 2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* target_;
};
