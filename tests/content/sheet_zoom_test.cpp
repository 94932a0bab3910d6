// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The zoom of a sheet: its rules alone, then on pixels (text laid out again
// at the larger size, sharp, and exactly the old picture back at 100 %), and
// places in page pixels that land on the same content at any zoom.

#include "FreeInk.h"
#include "PageParser.h"
#include "PageZoom.h"
#include "Sheet.h"
#include "TablePanel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>

#include <memory>

namespace {

TEST(PageZoom, StepsUpAndDownStopAtTheEnds) {
    const struct {
        int from, in, out;
    } cases[] = {
        {100, 110, 100}, {110, 125, 100}, {125, 150, 110}, {150, 175, 125},
        {175, 200, 150}, {200, 200, 175}, {130, 150, 125}, // between steps: the step beyond
        {50, 100, 100},  {300, 200, 200},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZoomIn(c.from), c.in) << c.from;
        EXPECT_EQ(ZoomOut(c.from), c.out) << c.from;
    }
    EXPECT_EQ(ZoomFromSetting(QVariant(150)), 150);
    EXPECT_EQ(ZoomFromSetting(QVariant(QStringLiteral(" 125 "))), 125);
    for (const QVariant& bad : {QVariant(), QVariant(130), QVariant(QStringLiteral("x")),
                                QVariant(QStringLiteral("150%")), QVariant(-100)})
        EXPECT_EQ(ZoomFromSetting(bad), 100) << bad.toString().toStdString();
}

TEST(PageZoom, ScalesEdgesSoThatNeighboursStillTouch) {
    const struct {
        QRect page;
        int percent;
        QRect zoomed;
    } cases[] = {
        {QRect(5, 5, 100, 40), 100, QRect(5, 5, 100, 40)},
        {QRect(5, 5, 100, 40), 150, QRect(8, 8, 150, 60)}, // 7.5 rounds up to 8, right edge 158
        {QRect(105, 5, 61, 40), 150, QRect(158, 8, 91, 60)}, // starts where the first ends
        {QRect(3, 7, 11, 13), 110, QRect(3, 8, 12, 14)},
        {QRect(0, 0, 714, 943), 200, QRect(0, 0, 1428, 1886)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoomedRect(c.page, c.percent), c.zoomed) << c.percent;
    // Back to page pixels without drift, for every step and many places.
    for (int percent : kZoomSteps)
        for (int x = 0; x < 3000; x += 7)
            ASSERT_EQ(PageLength(ZoomedLength(x, percent), percent), x) << percent << " " << x;
}

TEST(PageZoom, FontsGrowNoMoreThanTheirBoxes) {
    const struct {
        int page, percent, zoomed;
    } cases[] = {{11, 100, 11}, {11, 110, 12}, {11, 125, 13}, {11, 150, 16},
                 {13, 150, 19}, {11, 175, 19}, {11, 200, 22}, {8, 110, 8}};
    for (const auto& c : cases)
        EXPECT_EQ(ZoomedFontPixels(c.page, c.percent), c.zoomed) << c.page << " " << c.percent;
}

TEST(PageZoom, WheelCountsWholeNotchesAndKeepsTheRest) {
    const struct {
        int pending, delta, steps, rest;
    } cases[] = {{0, 120, 1, 0},  {0, -120, -1, 0}, {0, 240, 2, 0}, {0, 40, 0, 40},
                 {80, 40, 1, 0},  {80, -40, 0, 40}, {-60, -60, -1, 0}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        const WheelSteps got = ZoomWheelSteps(c.pending, c.delta);
        EXPECT_EQ(got.steps, c.steps) << c.pending << " " << c.delta;
        EXPECT_EQ(got.rest, c.rest) << c.pending << " " << c.delta;
    }
}

std::unique_ptr<Sheet> build(const QString& text) {
    const ParseResult r = parsePage(QStringLiteral("fixture.page"), text.toUtf8());
    if (!r.page) {
        ADD_FAILURE() << r.errors.value(0).toString().toStdString();
        return nullptr;
    }
    return std::make_unique<Sheet>(*r.page);
}

// A small table of verbs, a heading and a note; the view shows all of it at 200 %.
const char* const kPage = "page 10 ScrollBox1 420 200\n"
                          "label H heading 10 8\n| NEPRAVIDELNÁ SLOVESA\n"
                          "panel P1 shaded 10 30 120 40 rows=3\n| be\n| go\n| write\n"
                          "panel P2 shaded 130 30 120 40 rows=3\n| was/were\n| went\n| wrote\n"
                          "memo M plainnote 10 80 240 40\n| A note that wraps inside its memo box.\n";

QImage shot(Sheet& sheet) {
    QApplication::processEvents();
    return sheet.content()->grab().toImage();
}

bool isInk(QColor c) {
    return qGray(c.rgb()) < 160;
}

struct Ink {
    QRect box;
    int pixels = 0;
    int pure = 0; // nearly black: a stroke, not a blurred edge
};

Ink inkIn(const QImage& image, const QRect& area) {
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (!isInk(c))
                continue;
            ink.box |= QRect(x, y, 1, 1);
            ++ink.pixels;
            ink.pure += qGray(c.rgb()) < 60;
        }
    return ink;
}

// The inside of a table row, clear of the panel's frame lines.
QRect rowInside(const QWidget* panel, int row, int rows) {
    const QRect r = panel->geometry();
    const int pitch = r.height() / rows;
    return QRect(r.left() + 2, r.top() + row * pitch + 2, r.width() - 4, pitch - 3);
}

class SheetZoom : public ::testing::Test {
protected:
    void SetUp() override {
        sheet = build(QString::fromUtf8(kPage));
        ASSERT_TRUE(sheet);
        sheet->resize(900, 420);
        sheet->show();
        for (const SheetElementInfo& e : sheet->elements())
            if (e.name == QLatin1String("P2"))
                panel = e.widget;
        ASSERT_TRUE(panel);
    }
    std::unique_ptr<Sheet> sheet;
    QWidget* panel = nullptr;
};

TEST_F(SheetZoom, TextIsLaidOutLargerAndSharpAndComesBackExactly) {
    const QImage at100 = shot(*sheet);
    const Ink small = inkIn(at100, rowInside(panel, 1, 3)); // "went"
    ASSERT_GT(small.pixels, 10);

    sheet->setZoom(150);
    EXPECT_EQ(sheet->shownZoom(), 150);
    const QImage at150 = shot(*sheet);
    EXPECT_EQ(panel->geometry(), QRect(195, 45, 180, 60));
    const Ink large = inkIn(at150, rowInside(panel, 1, 3));
    const double wider = double(large.box.width()) / small.box.width();
    const double taller = double(large.box.height()) / small.box.height();
    EXPECT_NEAR(wider, 1.5, 0.2);
    EXPECT_NEAR(taller, 1.5, 0.25);
    // Drawn at 16 px, the strokes are as solid as at 11 px; the 100 % picture
    // blown up would blur them.
    const double sharpShare = double(large.pure) / large.pixels;
    const double smallShare = double(small.pure) / small.pixels;
    EXPECT_GT(sharpShare, smallShare * 0.8);
    const QImage blownUp = at100.scaled(at100.size() * 1.5, Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
    const Ink blurred = inkIn(blownUp, ZoomedRect(rowInside(panel, 1, 3), 100));
    EXPECT_LT(double(blurred.pure) / blurred.pixels, sharpShare)
        << "the measure tells a scaled bitmap from text drawn at the size";

    // The heading and the memo grow too.
    const QRect heading = sheet->labelRect(QStringLiteral("H"));
    EXPECT_EQ(heading.topLeft(), QPoint(10, 8)) << "element places stay in page pixels";
    const Ink headingSmall = inkIn(at100, heading);
    const Ink headingLarge = inkIn(at150, sheet->toContent(heading).adjusted(0, 0, 40, 10));
    EXPECT_NEAR(double(headingLarge.box.width()) / headingSmall.box.width(), 1.45, 0.15);
    EXPECT_EQ(sheet->extent(), QSize(375, 180));

    sheet->setZoom(100);
    EXPECT_EQ(shot(*sheet), at100) << "back at 100 % nothing moved by a pixel";
    EXPECT_EQ(sheet->extent(), QSize(250, 120));
}

TEST_F(SheetZoom, PlacesStayInPagePixels) {
    sheet->resize(120, 80); // a view smaller than the page
    QApplication::processEvents();
    sheet->setPosition(40, 30);
    const QVector<SheetElementInfo> before = sheet->elements();

    QSignalSpy changed(sheet.get(), &Sheet::zoomChanged);
    sheet->setZoom(200);
    EXPECT_EQ(changed.count(), 1);
    // The top-left page point in view stays in view.
    EXPECT_EQ(sheet->horizontalPosition(), 40);
    EXPECT_EQ(sheet->verticalPosition(), 30);
    EXPECT_EQ(sheet->horizontalScrollBar()->value(), 80);
    EXPECT_EQ(sheet->verticalScrollBar()->value(), 60);
    EXPECT_EQ(sheet->visiblePageSize(),
              QSize((sheet->viewport()->width() + 1) / 2, (sheet->viewport()->height() + 1) / 2));
    const QVector<SheetElementInfo> after = sheet->elements();
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].rect, before[i].rect) << after[i].name.toStdString();
    sheet->setPosition(100, 50);
    EXPECT_EQ(sheet->verticalScrollBar()->value(), 100);
    EXPECT_EQ(sheet->verticalPosition(), 50);

    // An element moved in page pixels at 200 % stands there at 100 % too.
    sheet->setElementGeometry(panel, QRect(130, 30, 120, 53));
    EXPECT_EQ(panel->geometry(), QRect(260, 60, 240, 106));
    // A child added in page pixels while zoomed is scaled as it is shown;
    // one that places itself in content pixels is left alone.
    auto* mark = new QWidget(sheet->content());
    mark->setGeometry(10, 10, 20, 5);
    mark->show();
    EXPECT_EQ(mark->geometry(), QRect(20, 20, 40, 10));
    auto* band = new QWidget(sheet->content());
    Sheet::placesItself(band);
    band->setGeometry(7, 7, 9, 9);
    band->show();
    sheet->setZoom(100);
    EXPECT_EQ(panel->geometry(), QRect(130, 30, 120, 53));
    EXPECT_EQ(mark->geometry(), QRect(10, 10, 20, 5));
    EXPECT_EQ(band->geometry(), QRect(7, 7, 9, 9));
    EXPECT_EQ(sheet->horizontalPosition(), sheet->horizontalScrollBar()->value());
}

TEST_F(SheetZoom, AHiddenSheetTakesTheZoomWhenShown) {
    sheet->hide();
    const QRect at100 = panel->geometry();
    sheet->setZoom(125);
    EXPECT_EQ(sheet->shownZoom(), 100);
    EXPECT_EQ(panel->geometry(), at100);
    sheet->show();
    EXPECT_EQ(sheet->shownZoom(), 125);
    EXPECT_EQ(panel->geometry(), ZoomedRect(at100, 125));
}

// The rows of the nouns page's gender table, at every zoom step: inside the
// frame lines of its row each text has all its lines of ink, the carons of
// MUŽSKÝ and ŽENSKÝ on top and the descenders of "girl, ženy" below.
TEST(SheetZoomLetters, AccentsAndDescendersShowAtEveryStep) {
    auto sheet = build(QStringLiteral("page 10 ScrollBox1 331 80\n"
                                      "panel G1 definition 5 20 326 27 rows=2\n| MUŽSKÝ\n"
                                      "| muži a samci: man, boy, king\n"
                                      "panel G2 definition 5 46 326 27 rows=2\n| ŽENSKÝ\n"
                                      "| ženy a samice: woman, girl, cow\n"));
    ASSERT_TRUE(sheet);
    sheet->resize(900, 420);
    sheet->show();
    for (int zoom : kZoomSteps) {
        SCOPED_TRACE(zoom);
        sheet->setZoom(zoom);
        const QImage image = shot(*sheet);
        for (const char* name : {"G1", "G2"}) {
            auto* panel = sheet->findChild<TTablePanel*>(QLatin1String(name));
            ASSERT_TRUE(panel);
            const int pitch = panel->height() / 2;
            for (int row = 0; row < 2; ++row) {
                SCOPED_TRACE(panel->Rows()[row].toStdString());
                // Between the row's own line and the next one.
                const int top = row * pitch + 1;
                int bottom = std::min((row + 1) * pitch - 1, panel->height() - 2);
                // G2 lies over G1's closing line, at some steps one line higher.
                if (auto* below = sheet->findChild<TTablePanel*>(QStringLiteral("G2"));
                    below != panel)
                    bottom = std::min(bottom, below->y() - panel->y() - 1);
                const QRect inside(panel->x() + 2, panel->y() + top, panel->width() - 4,
                                   bottom - top + 1);
                const Ink ink = inkIn(image, inside);
                EXPECT_EQ(ink.box.height(), FreeInkRows(panel->Rows()[row], panel->RowFont(row)));
                EXPECT_EQ(panel->RowFont(row).pixelSize(), ZoomedFontPixels(11, zoom))
                    << "these rows are high enough for their letters at the font's size";
            }
        }
    }
}

} // namespace
