// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The brief mark on a found element: a translucent band in the highlight
// colour laid over the element's place on the sheet, fading out and then
// deleting itself. It takes no mouse input, so the page works under it.

#include <QWidget>

class QVariantAnimation;

class FoundMark : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFadeMs = 1600;
    static constexpr int kStartAlpha = 140;

    // Lays the mark over rect (in the parent's coordinates), enlarged by a
    // little margin, and starts the fade. The parent owns it until it ends.
    FoundMark(QWidget* parent, const QRect& rect);

    // The current opacity, kStartAlpha down to 0.
    int alpha() const { return alpha_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int alpha_ = kStartAlpha;
    QVariantAnimation* fade_ = nullptr;
};
