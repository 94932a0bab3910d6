// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "Pictures.h"

#include <QBitmap>
#include <QHash>
#include <QImage>
#include <QImageReader>

QImage readPng(const QString& path) {
    // The format is forced to PNG with detection off, so a file that is not PNG yields a null
    // image.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap contentPicture(const QString& name) {
    static QHash<QString, QPixmap> cache;
    const auto found = cache.constFind(name);
    if (found != cache.constEnd())
        return *found;
    QPixmap pixmap;
    const QImage image = readPng(QStringLiteral(":/pictures/%1.png").arg(name));
    if (!image.isNull()) {
        pixmap = QPixmap::fromImage(image);
        // The bottom-left pixel's colour is taken as background, and every pixel of exactly that
        // colour becomes transparent.
        const QColor key = image.pixelColor(0, image.height() - 1);
        pixmap.setMask(pixmap.createMaskFromColor(key, Qt::MaskInColor));
    }
    // A failed load is cached too, as a null pixmap, so it is never retried.
    cache.insert(name, pixmap);
    return pixmap;
}
