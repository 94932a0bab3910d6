// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "WindowIcon.h"

#include "Pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <map>

namespace {

// The sizes that have a picture file, in ascending order, as the search in SizeFor needs.
constexpr std::array<int, 6> kSizes = {16, 32, 48, 64, 128, 256};

QPixmap Load(int size) {
    return QPixmap::fromImage(readPng(QStringLiteral(":/icons/brevanta-%1.png").arg(size)));
}

// The smallest picture at least as large as asked, else the largest.
int SizeFor(const QSize& asked) {
    // Examples: asking for 20 x 20 gives 32, 300 x 300 gives 256, and 0 x 0 gives 16.
    const int side = std::max(asked.width(), asked.height());
    for (int size : kSizes)
        if (size >= side)
            return size;
    return kSizes.back();
}

class SizedFilesIconEngine : public QIconEngine {
public:
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int file = SizeFor(size);
        // The file's square is fitted into the asked size but never enlarged: asking for 40 x 20
        // gives 20 x 20 from the 48 file, and 300 x 300 gives 256 x 256.
        return QSize(file, file).scaled(size, Qt::KeepAspectRatio).boundedTo(QSize(file, file));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QSize actual = actualSize(size, mode, state);
        // A zero size asks for nothing, so no file is read.
        if (actual.isEmpty())
            return {};
        // Each file is read on its first use and kept in loaded_; later calls at that size only
        // scale the kept picture.
        QPixmap& loaded = loaded_[SizeFor(size)];
        if (loaded.isNull())
            loaded = Load(SizeFor(size));
        QPixmap picture = loaded.size() == actual ? loaded
                                                  : loaded.scaled(actual, Qt::KeepAspectRatio,
                                                                  Qt::SmoothTransformation);
        // The disabled, active and selected looks come from the widget style, which exists only
        // under a QApplication, not under a bare QGuiApplication.
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QPixmap picture = pixmap(rect.size(), mode, state);
        QRect target(QPoint(), picture.size());
        // The picture is centred in rect, because it can be smaller than rect, for example when
        // rect is larger than 256 px.
        target.moveCenter(rect.center());
        painter->drawPixmap(target, picture);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : kSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

    // The copy takes along the pictures loaded so far.
    QIconEngine* clone() const override { return new SizedFilesIconEngine(*this); }
    QString key() const override { return QStringLiteral("SizedFilesIconEngine"); }

private:
    std::map<int, QPixmap> loaded_;
};

} // namespace

QIcon BrevantaIcon() {
    return QIcon(new SizedFilesIconEngine);
}

QPixmap BrevantaIconPicture(int size) {
    // Reads the file anew on every call, without the engine's cache.
    return Load(size);
}
