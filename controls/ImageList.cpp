// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "ImageList.h"

#include <QIcon>

// The size is kept as given; add() neither checks nor scales pictures to it.
TImageList::TImageList(QSize imageSize, QObject* parent) : QObject(parent), FSize(imageSize) {}

void TImageList::add(const QPixmap& pixmap) {
    FImages.append(pixmap);
}

QPixmap TImageList::pixmap(int index) const {
    if (index < 0 || index >= FImages.size())
        return {};
    return FImages.at(index);
}

QIcon TImageList::icon(int index) const {
    const QPixmap pm = pixmap(index);
    // A bad index yields an empty QIcon, so callers can test isNull() on either result.
    return pm.isNull() ? QIcon() : QIcon(pm);
}
