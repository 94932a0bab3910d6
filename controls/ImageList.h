// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// TImageList: a shared list of equally sized pictures (the window's icon list).
// It is a QObject so that controls holding a reference can drop it when the
// list is destroyed.

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QSize>

class TImageList : public QObject {
    Q_OBJECT
public:
    explicit TImageList(QSize imageSize, QObject* parent = nullptr);

    void add(const QPixmap& pixmap);
    int Count() const { return int(FImages.size()); }
    int Width() const { return FSize.width(); }
    int Height() const { return FSize.height(); }
    QSize size() const { return FSize; }

    // The picture at index, or a null pixmap outside 0 .. Count() - 1.
    QPixmap pixmap(int index) const;
    QIcon icon(int index) const;

private:
    QSize FSize;
    QList<QPixmap> FImages;
};
