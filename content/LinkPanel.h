// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// A link panel: a borderless caption that reads as a hyperlink inside the
// memo line it lies over. Carries its position code as the property "Tag".

#include <QLabel>

class LinkPanel : public QLabel {
    Q_OBJECT
public:
    explicit LinkPanel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
