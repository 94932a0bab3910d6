// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Pixel tests of TTablePanel: each panel is grabbed off screen and the rows,
// lines, outline and texts are checked where the drawing rules put them.
#include "TablePanel.h"
#include "FreeInk.h"
#include "PaintCounter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPointer>
#include <QTest>

namespace {

const QColor kShade(224, 224, 224);
const QColor kGray(128, 128, 128);
const QColor kSilver(192, 192, 192);
const QColor kBlack(Qt::black);

QColor at(const QImage& img, int x, int y) {
    return img.pixelColor(x, y);
}

// Columns of line y that differ from `background`; used to find where the
// glyphs of a row ended up.
struct Span {
    int first = -1;
    int last = -1;
    bool empty() const { return first < 0; }
};

Span inkSpan(const QImage& img, int top, int bottom, int left, int right,
             const QColor& background) {
    Span s;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (img.pixelColor(x, y) != background) {
                if (s.first < 0 || x < s.first)
                    s.first = x;
                s.last = std::max(s.last, x);
            }
    return s;
}

// Lines (y) inside [top, bottom] at column x holding a dark pixel (text ink).
Span inkLines(const QImage& img, int top, int bottom, int left, int right,
              const QColor& background) {
    Span s;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (img.pixelColor(x, y) != background) {
                if (s.first < 0)
                    s.first = y;
                s.last = y;
                break;
            }
    return s;
}

class TablePanelTest : public ::testing::Test {
protected:
    // A panel in a body column look: shade background and band, black frame.
    TTablePanel* makePanel(int w, int h, int rowsCount, const QStringList& rows) {
        auto* panel = new TTablePanel(&host);
        panel->setGeometry(0, 0, w, h);
        panel->setColor(kShade);
        panel->setTopColor(kShade);
        panel->setRowsCount(rowsCount);
        panel->setRows(rows);
        return panel;
    }

    QImage grab(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QWidget host;
};

TEST_F(TablePanelTest, ValuesAfterConstruction) {
    TTablePanel panel;
    EXPECT_EQ(panel.width(), 80);
    EXPECT_EQ(panel.height(), 81);
    EXPECT_EQ(panel.Alignment(), taLeftJustify);
    EXPECT_EQ(panel.FrameColor(), kBlack);
    EXPECT_EQ(panel.FrameLineWidth(), 1);
    EXPECT_EQ(panel.FrameOutlineWidth(), 1);
    EXPECT_TRUE(panel.Rows().isEmpty());
    EXPECT_EQ(panel.RowsCount(), 4);
    EXPECT_EQ(panel.TextMargin(), 5);
    const QColor window = panel.palette().color(QPalette::Active, QPalette::Base);
    EXPECT_EQ(panel.Color(), window);
    EXPECT_EQ(panel.TopColor(), window);
    EXPECT_FALSE(panel.testAttribute(Qt::WA_NativeWindow));
}

// "CAN" and "CANNOT" in three rows of a 40 px panel: bands of 13 px, lines at
// 0, 13 and 26, the fourth boundary (39) under the outline's bottom edge, the
// third row blank but framed.
TEST_F(TablePanelTest, ThreeRowsOfFortyPixels) {
    auto* panel = makePanel(60, 40, 3, {"CAN", "CANNOT"});
    const QImage img = grab(panel);

    for (int y : {0, 13, 26, 39})
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(at(img, x, y), kBlack) << x << "," << y;
    for (int y = 0; y < 40; ++y) {
        ASSERT_EQ(at(img, 0, y), kBlack) << y;
        ASSERT_EQ(at(img, 59, y), kBlack) << y;
    }
    // Nothing else is black-framed: lines 1, 12, 14, 38 are background at the margin.
    for (int y : {1, 12, 14, 25, 27, 38})
        EXPECT_EQ(at(img, 2, y), kShade) << y;

    const QFontMetrics fm(panel->font());
    const int th = fm.height();
    for (int row = 0; row < 2; ++row) {
        const int top = row * 13 + (13 - th) / 2;
        const Span cols = inkSpan(img, row * 13 + 1, row * 13 + 12, 1, 58, kShade);
        ASSERT_FALSE(cols.empty()) << row;
        EXPECT_GE(cols.first, 5);
        EXPECT_LE(cols.first, 6);
        const int tw = fm.horizontalAdvance(row == 0 ? "CAN" : "CANNOT");
        EXPECT_LE(cols.last, 5 + tw);
        EXPECT_GE(cols.last, 5 + tw - 3);
        const Span lines = inkLines(img, row * 13 + 1, row * 13 + 12, 1, 58, kShade);
        EXPECT_GE(lines.first, std::max(top, row * 13 + 1));
        EXPECT_LE(lines.last, top + th - 1);
    }
    EXPECT_TRUE(inkSpan(img, 27, 38, 1, 58, kShade).empty());
}

// A one-row header: 14 px high, grey band over everything inside the outline,
// the second boundary (14) outside the control, text centred vertically.
TEST_F(TablePanelTest, OneRowHeaderBand) {
    auto* panel = makePanel(70, 14, 1, {"Tvar"});
    panel->setTopColor(kGray);
    QFont bold(QStringLiteral("Arial"));
    bold.setPixelSize(11);
    bold.setBold(true);
    panel->setFont(bold);
    panel->setFontColor(kSilver);
    const QImage img = grab(panel);

    for (int x = 0; x < 70; ++x) {
        EXPECT_EQ(at(img, x, 0), kBlack);
        EXPECT_EQ(at(img, x, 13), kBlack);
    }
    int silver = 0;
    for (int y = 1; y <= 12; ++y)
        for (int x = 1; x <= 68; ++x) {
            const QColor c = at(img, x, y);
            EXPECT_NE(c, kShade) << x << "," << y;
            silver += c == kSilver;
        }
    EXPECT_GT(silver, 5);
    const QFontMetrics fm(bold);
    const int top = (14 - fm.height()) / 2;
    const Span lines = inkLines(img, 1, 12, 1, 68, kGray);
    ASSERT_FALSE(lines.empty());
    EXPECT_GE(lines.first, top);
    EXPECT_LE(lines.last, top + fm.height() - 1);
}

// The band covers columns 0 .. W - 2 only; the last column is the outline.
// With no outline and no lines that column shows Color.
TEST_F(TablePanelTest, BandStopsOneColumnShort) {
    auto* panel = makePanel(30, 30, 2, {});
    panel->setTopColor(kGray);
    panel->setFrameOutlineWidth(0);
    panel->setFrameLineWidth(0);
    const QImage img = grab(panel);
    EXPECT_EQ(at(img, 0, 0), kGray);
    EXPECT_EQ(at(img, 28, 14), kGray);
    EXPECT_EQ(at(img, 29, 0), kShade);
    EXPECT_EQ(at(img, 29, 14), kShade);
    EXPECT_EQ(at(img, 0, 15), kShade);
}

// Row lines: every boundary k * r, thick lines grow downward, each line stops
// at column W - 2; boundaries follow r whatever H is.
TEST_F(TablePanelTest, RowLinePositions) {
    struct Case {
        int h, n, lineWidth;
        std::vector<int> blackLines;
        std::vector<int> clearLines;
    };
    const Case cases[] = {
        {14, 1, 1, {0}, {1, 12}}, // second boundary at 14: outside
        {27, 2, 1, {0, 13, 26}, {1, 12, 14, 25}},
        {26, 2, 1, {0, 13}, {1, 12, 14, 24}},            // H = n * r: boundary 26 outside
        {30, 2, 1, {0, 15}, {1, 14, 16, 28}},            // r = 15; boundary 30 outside
        {32, 3, 1, {0, 10, 20, 30}, {1, 9, 11, 21, 29}}, // H > n*r+1: gap at 31
        {40, 3, 2, {0, 1, 13, 14, 26, 27, 39}, {2, 12, 15, 25, 28, 38}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "H " << c.h << " n " << c.n << " lw " << c.lineWidth);
        auto* panel = makePanel(20, c.h, c.n, {});
        panel->setFrameOutlineWidth(0);
        panel->setFrameLineWidth(c.lineWidth);
        const QImage img = grab(panel);
        for (int y : c.blackLines) {
            EXPECT_EQ(at(img, 0, y), kBlack) << y;
            EXPECT_EQ(at(img, 18, y), kBlack) << y;
            EXPECT_EQ(at(img, 19, y), kShade) << y;
        }
        for (int y : c.clearLines)
            EXPECT_EQ(at(img, 5, y), kShade) << y;
        delete panel;
    }
}

// Outline rings: a closed rectangle per ring, each one pixel further in; the
// corners are all set (no missing end pixel).
TEST_F(TablePanelTest, OutlineRings) {
    for (int rings : {0, 1, 2, 3}) {
        SCOPED_TRACE(rings);
        auto* panel = makePanel(20, 16, 1, {});
        panel->setFrameLineWidth(0);
        panel->setFrameOutlineWidth(rings);
        const QImage img = grab(panel);
        for (int j = 0; j < rings; ++j) {
            for (int x = j; x <= 19 - j; ++x) {
                EXPECT_EQ(at(img, x, j), kBlack) << x;
                EXPECT_EQ(at(img, x, 15 - j), kBlack) << x;
            }
            for (int y = j; y <= 15 - j; ++y) {
                EXPECT_EQ(at(img, j, y), kBlack) << y;
                EXPECT_EQ(at(img, 19 - j, y), kBlack) << y;
            }
        }
        EXPECT_EQ(at(img, rings, rings), kShade);
        EXPECT_EQ(at(img, 19 - rings, 15 - rings), kShade);
        delete panel;
    }
}

// Horizontal placement: left 5 px in, leading blanks kept; right 5 px from
// the edge; centred; text wider than the panel is cut, never shortened.
TEST_F(TablePanelTest, TextPlacement) {
    const QFontMetrics fm(host.font());
    const QString word = QStringLiteral("IIII");
    const int tw = fm.horizontalAdvance(word);
    const int blanks = fm.horizontalAdvance(QStringLiteral("   IIII")) - tw;
    ASSERT_GT(blanks, 0);
    struct Case {
        TAlignment alignment;
        QString text;
        int expectedLeft; // x of the text's left edge as laid out
    };
    const int w = 80;
    const Case cases[] = {
        {taLeftJustify, word, 5},           {taLeftJustify, "   " + word, 5 + blanks},
        {taRightJustify, word, w - tw - 5}, {taRightJustify, "   " + word, w - tw - 5},
        {taCenter, word, (w - tw) / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " " + std::to_string(c.alignment));
        auto* panel = makePanel(w, 14, 1, {c.text});
        panel->setAlignment(c.alignment);
        const QImage img = grab(panel);
        const Span ink = inkSpan(img, 1, 12, 1, w - 2, kShade);
        ASSERT_FALSE(ink.empty());
        // "I" has a small side bearing: ink starts at or just after the edge.
        EXPECT_GE(ink.first, c.expectedLeft);
        EXPECT_LE(ink.first, c.expectedLeft + 2);
        EXPECT_LE(ink.last, c.expectedLeft + tw);
        EXPECT_GE(ink.last, c.expectedLeft + tw - 3);
        delete panel;
    }
}

// Czech capitals with their carons and acutes, and letters with descenders,
// in rows as the pages have them at 100 % and at the zoom steps: between the
// frame lines of its row every text shows as many lines of ink as it has
// when drawn freely. A caron under the row's top line, or a descender under
// the next row's line, would lose lines.
TEST_F(TablePanelTest, AccentsAndDescendersShowInsideTheirRow) {
    struct Case {
        int pixels;
        bool bold;
        int height;
        int rows;
        int row; // the row holding the text
        const char* text;
    };
    const Case cases[] = {
        {11, false, 27, 2, 0, "MUŽSKÝ"},            // a definition panel at 100 %
        {11, false, 27, 2, 0, "ŽENSKÝ"},
        {11, false, 27, 2, 0, "STŘEDNÍ"},
        {11, false, 27, 2, 0, "PŘÍSLOVCE MÍSTA ( kde? kam? odkud? )"},
        {11, false, 27, 2, 1, "ženy a samice: woman, girl"},
        {11, true, 14, 1, 0, "MINULÝ ČAS"},          // a header strip
        {11, true, 14, 1, 0, "PŘÍČESTÍ"},
        {11, false, 92, 7, 6, "I went with the girl."},
        {12, false, 30, 2, 0, "ŽENSKÝ"},            // 110 %
        {13, true, 18, 1, 0, "MINULÉ PŘÍČESTÍ"},    // 125 %
        {16, false, 41, 2, 1, "girl, ženy"},         // 150 %
        {19, false, 47, 2, 0, "STŘEDNÍ"},           // 175 %
        {22, false, 54, 2, 0, "MUŽSKÝ"},            // 200 %
        {22, false, 54, 2, 1, "girl, ženy"},
        {22, false, 184, 7, 6, "I went with the girl."},
        {22, true, 28, 1, 0, "PŘÍČESTÍ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.pixels << " px in " << c.height
                                        << "/" << c.rows);
        QStringList rows;
        for (int i = 0; i < c.rows; ++i)
            rows << (i == c.row ? QString::fromUtf8(c.text) : QString());
        auto* panel = makePanel(400, c.height, c.rows, rows);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(c.pixels);
        font.setBold(c.bold);
        panel->setFont(font);
        const QImage img = grab(panel);
        const int pitch = c.height / c.rows;
        // Between this row's line and the next one's (or the outline).
        const int top = c.row * pitch + 1;
        const int bottom = std::min((c.row + 1) * pitch - 1, c.height - 2);
        const Span lines = inkLines(img, top, bottom, 1, 398, kShade);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.last - lines.first + 1, FreeInkRows(QString::fromUtf8(c.text), font));
        const QRect ink = panel->RowInk(c.row);
        EXPECT_TRUE(panel->RowInside(c.row).contains(ink))
            << ink.top() << ".." << ink.bottom();
        delete panel;
    }
}

TEST_F(TablePanelTest, WideTextIsCutNotShortened) {
    const QString text = QStringLiteral("WWWWWWWWWWWWWWWWWWWW");
    const QFontMetrics fm(host.font());
    ASSERT_GT(fm.horizontalAdvance(text), 60);
    for (TAlignment a : {taRightJustify, taCenter, taLeftJustify}) {
        SCOPED_TRACE(int(a));
        auto* panel = makePanel(40, 14, 1, {text});
        panel->setAlignment(a);
        panel->setFrameOutlineWidth(0);
        const QImage img = grab(panel);
        // Right-aligned, the text still ends 5 px from the right edge and its
        // beginning is cut; centred, both ends are cut; left, the end is cut.
        const Span ink = inkSpan(img, 1, 12, 0, 39, kShade);
        ASSERT_FALSE(ink.empty());
        if (a == taRightJustify) {
            EXPECT_LE(ink.first, 1);
            EXPECT_LE(ink.last, 34);
            EXPECT_GE(ink.last, 31);
        } else if (a == taCenter) {
            EXPECT_LE(ink.first, 1);
            EXPECT_GE(ink.last, 38);
        } else {
            EXPECT_GE(ink.first, 5);
            EXPECT_GE(ink.last, 38);
        }
        delete panel;
    }
}

// Fifty-one strings with RowsCount 50: only the first fifty are drawn. The
// panel is made tall enough that a 51st row would land inside it.
TEST_F(TablePanelTest, StringsBeyondRowsCountNotDrawn) {
    QStringList rows;
    for (int i = 0; i < 51; ++i)
        rows << (i == 49 ? QStringLiteral("X") : i == 50 ? QStringLiteral("XXXX") : QString());
    auto* panel = makePanel(60, 13 * 52 + 1, 50, rows);
    panel->setFrameLineWidth(0);
    panel->setFrameOutlineWidth(0);
    const QImage img = grab(panel);
    const int r = panel->height() / 50;
    EXPECT_FALSE(inkSpan(img, 49 * r, 50 * r - 1, 0, 59, kShade).empty());
    EXPECT_TRUE(inkSpan(img, 50 * r, panel->height() - 1, 0, 59, kShade).empty());
}

TEST_F(TablePanelTest, NoRowsCountPaintsBackgroundAndOutline) {
    for (int n : {0, -3}) {
        auto* panel = makePanel(30, 20, n, {"A", "B"});
        const QImage img = grab(panel);
        EXPECT_EQ(at(img, 0, 0), kBlack);
        EXPECT_EQ(at(img, 29, 19), kBlack);
        EXPECT_TRUE(inkSpan(img, 1, 18, 1, 28, kShade).empty());
        delete panel;
    }
}

TEST_F(TablePanelTest, MoreRowsThanPixels) {
    auto* panel = makePanel(30, 20, 300, {"A"});
    const QImage img = grab(panel); // r = 0: everything at line 0, no crash
    EXPECT_EQ(at(img, 0, 0), kBlack);
    EXPECT_EQ(at(img, 29, 19), kBlack);
}

TEST_F(TablePanelTest, DisabledLooksLikeEnabled) {
    auto* panel = makePanel(60, 27, 2, {"CAN", "CANNOT"});
    panel->setTopColor(kGray);
    const QImage enabled = grab(panel);
    panel->setEnabled(false);
    EXPECT_EQ(grab(panel), enabled);
}

// A one-row panel laid over a row band of a taller one matches its lines
// and outline edges.
TEST_F(TablePanelTest, OverlayMatchesRowBand) {
    auto* column = makePanel(50, 13 * 4 + 1, 4, {});
    auto* overlay = makePanel(50, 14, 1, {});
    overlay->move(0, 13);
    host.resize(60, 60);
    const QImage img = host.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage col = grab(column);
    for (int y = 13; y <= 26; ++y)
        for (int x = 0; x < 50; ++x)
            ASSERT_EQ(img.pixelColor(x, y), col.pixelColor(x, y)) << x << "," << y;
}

// Painting only a part (a scrolled view) gives the same pixels as the
// corresponding part of a full paint, thick lines crossing the part's edges
// included.
TEST_F(TablePanelTest, PartialPaintMatchesFullPaint) {
    QStringList rows;
    for (int i = 0; i < 40; ++i)
        rows << QStringLiteral("row %1").arg(i);
    auto* panel = makePanel(60, 13 * 40 + 1, 40, rows);
    panel->setFrameLineWidth(3);
    const QImage full = grab(panel);
    for (const QRect part : {QRect(0, 100, 60, 50), QRect(0, 14, 60, 1), QRect(0, 15, 60, 1),
                             QRect(10, 259, 20, 30), QRect(0, 500, 60, 21)}) {
        SCOPED_TRACE(testing::Message() << part.y() << "+" << part.height());
        const QImage piece = panel->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(piece, full.copy(part));
    }
}

// Reading Rows hands out the panel's own list; a change in place shows at
// the next paint, setRows copies.
TEST_F(TablePanelTest, RowsInPlaceAndCopied) {
    auto* panel = makePanel(60, 27, 2, {});
    panel->Rows().append(QStringLiteral("CAN"));
    EXPECT_FALSE(inkSpan(grab(panel), 1, 12, 1, 58, kShade).empty());

    QStringList source{QStringLiteral("one")};
    panel->setRows(source);
    source[0] = QStringLiteral("two");
    EXPECT_EQ(panel->Rows().at(0), QStringLiteral("one"));
}

// Setters request a repaint also for an unchanged value.
TEST_F(TablePanelTest, SettersRepaintEvenForEqualValue) {
    auto* panel = makePanel(60, 27, 2, {"CAN"});
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    PaintCounter counter;
    panel->installEventFilter(&counter);
    QApplication::processEvents();

    const std::vector<std::pair<const char*, std::function<void()>>> setters = {
        {"Alignment", [&] { panel->setAlignment(panel->Alignment()); }},
        {"FrameColor", [&] { panel->setFrameColor(panel->FrameColor()); }},
        {"FrameLineWidth", [&] { panel->setFrameLineWidth(panel->FrameLineWidth()); }},
        {"FrameOutlineWidth", [&] { panel->setFrameOutlineWidth(panel->FrameOutlineWidth()); }},
        {"RowsCount", [&] { panel->setRowsCount(panel->RowsCount()); }},
        {"TopColor", [&] { panel->setTopColor(panel->TopColor()); }},
        {"Rows", [&] { panel->setRows(panel->Rows()); }},
    };
    for (const auto& [name, set] : setters) {
        counter.count = 0;
        set();
        QApplication::processEvents();
        EXPECT_GE(counter.count, 1) << name;
    }
    counter.count = 0;
    panel->Rows().append(QStringLiteral("CANNOT"));
    QApplication::processEvents();
    EXPECT_EQ(counter.count, 0) << "the list is not watched";
}

} // namespace
