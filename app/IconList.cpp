// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "IconList.h"

#include "Icon.h"
#include "ImageList.h"
#include "Pictures.h"

#include <QPixmap>

TImageList* CreateIconList(QObject* parent) {
    auto* list = new TImageList(QSize(16, 16), parent);
    list->setObjectName(QStringLiteral("ImageList1"));
    for (int i = 0; i < Icon::Count; ++i) {
        QPixmap pm = QPixmap::fromImage(
            readPng(QStringLiteral(":/icons/imagelist/%1.png").arg(i, 2, 10, QLatin1Char('0'))));
        // A missing or unreadable picture becomes a transparent 16 x 16 pixmap, so every later
        // picture keeps its index.
        if (pm.isNull()) {
            pm = QPixmap(16, 16);
            pm.fill(Qt::transparent);
        }
        list->add(pm);
    }
    return list;
}
