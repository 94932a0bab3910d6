// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// A group box drawn the classic way, whatever the widget style: an etched
// frame whose top edge runs through the middle of the caption's line, and the
// caption 8 px in on the sheet's colour. Children are placed by hand,
// relative to the box's top-left corner, so the style's title area and
// margins must not move them.
#pragma once

#include <QGroupBox>

class FramedGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit FramedGroupBox(const QString& caption, QWidget* parent = nullptr);

    // Top edge of the frame: half the caption font's line height.
    int frameTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
