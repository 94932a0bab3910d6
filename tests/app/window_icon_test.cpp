// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The program's icon: every size it offers is drawn from its own picture,
// other sizes are scaled from the next larger one.
#include "WindowIcon.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Tests the window icon built by BrevantaIcon: it must offer six sizes, each pixel-identical to
// the picture BrevantaIconPicture gives for that width. Sizes between them are scaled down from a
// larger one, a request above the largest never grows past it, and the disabled mode must draw
// differently from the normal one.
TEST(WindowIcon, OffersSixSizesEachDrawnFromItsPicture) {
    const QIcon icon = BrevantaIcon();
    EXPECT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    ASSERT_EQ(sizes.size(), 6);
    for (const QSize& size : sizes) {
        // Both images are converted to the same ARGB32 pixel format, so the comparison depends
        // only on the pixels.
        const QImage drawn = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage file =
            BrevantaIconPicture(size.width()).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(file.isNull()) << size.width();
        EXPECT_EQ(drawn, file) << size.width();
    }
}

TEST(WindowIcon, OtherSizesAreScaledDownAndNeverUp) {
    const QIcon icon = BrevantaIcon();
    struct Case {
        QSize asked;
        QSize drawn;
    };
    // 40x24 gives 24x24, since the square picture must fit inside the smaller side; 300x300 stops
    // at 256x256; 1x1 and 0x0 come back unchanged.
    const Case cases[] = {
        {{20, 20}, {20, 20}}, {{40, 24}, {24, 24}}, {{300, 300}, {256, 256}},
        {{1, 1}, {1, 1}},     {{0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(icon.actualSize(c.asked), c.drawn) << c.asked.width() << "x" << c.asked.height();
        EXPECT_EQ(icon.pixmap(c.asked).size(), c.drawn) << c.asked.width();
    }
}

TEST(WindowIcon, DisabledLooksDifferentFromNormal) {
    const QIcon icon = BrevantaIcon();
    const QImage normal = icon.pixmap(QSize(32, 32)).toImage();
    const QImage disabled = icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage();
    ASSERT_EQ(disabled.size(), QSize(32, 32));
    // Both are converted to one pixel format, so they differ only if their pixels differ.
    EXPECT_NE(normal.convertToFormat(QImage::Format_ARGB32),
              disabled.convertToFormat(QImage::Format_ARGB32));
}

} // namespace
