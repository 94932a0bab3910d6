// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// A one-line edit with a border drawn the classic way, not by the widget
// style: the input field's two-pixel sunken 3D edge, or the result fields'
// flat single line.
#pragma once

#include <QLineEdit>

class ClassicEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class Border { Sunken3D, Single };

    explicit ClassicEdit(Border border, QWidget* parent = nullptr);

    Border border() const { return border_; }
    int borderWidth() const { return border_ == Border::Sunken3D ? 2 : 1; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Border border_;
};
