// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Sheets built from page models: painting order on pixels, extent, clamping,
// link panels, label sizes and the names other code reaches elements by.

#include "PageParser.h"
#include "PageCatalogue.h"
#include "Sheet.h"
#include "SheetFactory.h"
#include "TablePanel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Parses the text under the file name "fixture.page". On a parse error it records a non-fatal
// failure with the first error message and returns null, so each caller's ASSERT_TRUE ends that
// test.
std::unique_ptr<Sheet> build(const QString& text) {
    const ParseResult r = parsePage(QStringLiteral("fixture.page"), text.toUtf8());
    if (!r.page) {
        ADD_FAILURE() << r.errors.value(0).toString().toStdString();
        return nullptr;
    }
    return std::make_unique<Sheet>(*r.page);
}

// The whole content of a sheet, drawn as the user would see it.
QImage shot(Sheet& sheet) {
    // The frame is counted twice, once for each side, so the viewport can hold the whole extent.
    // For example, a frame of 1 and an extent of 200×60 give a 202×62 sheet.
    const int frame = 2 * sheet.frameWidth();
    sheet.resize(sheet.extent() + QSize(frame, frame));
    sheet.show();
    // Lets the resize and show take effect before grabbing. The grab is of the content widget, so
    // its pixels are in the same coordinates as labelRect and the element positions in the page
    // text.
    QApplication::processEvents();
    return sheet.content()->grab().toImage();
}

// The palette's button colour is what the tests expect wherever nothing of the page is drawn.
QColor face() {
    return QApplication::palette().color(QPalette::Button);
}

// Bottom and right are inclusive, and QRect's bottom is top + height - 1, so exactly width ×
// height pixels are tested.
int countPixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& test) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y)))
                ++count;
    return count;
}

// All three channels must be below 100, so pure blue text (0, 0, 255) does not count as dark.
bool isDark(QColor c) {
    return c.red() < 100 && c.green() < 100 && c.blue() < 100;
}

// Pixel sizes, not point sizes, so the expected metrics do not depend on the screen's resolution.
QFont arial(int px, bool bold, bool underline) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

// The same label is shot alone and under the panel P1 (5,5 to 104,44), which starts before it in
// the list. Only the panel's shade (224, 224, 224) may show in the label's rect.
TEST(SheetPainting, LabelUnderAPanelIsHiddenEvenWhenLaterInTheList) {
    const QString label = QStringLiteral("label L1 heading 20 15\n| XXXX\n");
    auto covered = build("page 10 ScrollBox1 200 60\n"
                         "panel P1 shaded 5 5 100 40 rows=1\n" +
                         label);
    auto alone = build("page 10 ScrollBox1 200 60\n" + label);
    ASSERT_TRUE(covered && alone);
    // The label's line is identical in both sheets, so one rect serves both shots.
    const QRect rect = covered->labelRect("L1");
    ASSERT_FALSE(rect.isEmpty());

    EXPECT_GT(countPixels(shot(*alone), rect, isDark), 20) << "the label shows on its own";
    EXPECT_EQ(
        countPixels(shot(*covered), rect, [](QColor c) { return c != QColor(224, 224, 224); }), 0)
        << "under the panel only the panel's shade is seen";
}

// P1's three rows split 40 pixels, and the overlay P2 at y 18, 14 high, lies over the second row.
TEST(SheetPainting, OverlayPanelCoversTheRowBeneathIt) {
    auto sheet = build("page 10 ScrollBox1 110 50\n"
                       "panel P1 shaded 5 5 100 40 rows=3\n| AAAA\n| BBBB\n| CCCC\n"
                       "panel P2 shadedbold 5 18 100 14 rows=1 color=aqua topcolor=aqua\n|\n");
    ASSERT_TRUE(sheet);
    const QImage image = shot(*sheet);
    // This rect is one pixel inside P2 (5,18,100,14) on each side, clear of its frame lines, so it
    // must be all aqua.
    const QRect secondRowInside(6, 19, 98, 12);
    EXPECT_EQ(
        countPixels(image, secondRowInside, [](QColor c) { return c != QColor(0, 255, 255); }), 0)
        << "the overlay's empty row hides BBBB";
    // Rows 32 to 43 lie below P2, which ends at y 31, so the third row is untouched.
    EXPECT_GT(countPixels(image, QRect(6, 32, 98, 12), isDark), 10) << "CCCC still shows";
}

// A ring mark lies over a heading's letter: transparent, it adds its ring
// and takes nothing away; an opaque label in its place would.
TEST(SheetPainting, RingMarkDoesNotEraseItsHeading) {
    // %1 receives either nothing or a ring label placed over the heading's letters.
    const QString page = QStringLiteral("page 10 ScrollBox1 200 60\n"
                                        "label H heading 10 20\n| UUUUUU\n%1");
    auto plain = build(page.arg(QString()));
    auto ringed = build(page.arg("label - ring8 12 17\n| o\n"));
    // The same ring with transparent=0 is the control case; without it the ringed sheet is
    // transparent by default.
    auto opaque = build(page.arg("label - ring8 12 17 transparent=0\n| o\n"));
    ASSERT_TRUE(plain && ringed && opaque);
    const QRect heading = plain->labelRect("H");
    const QImage withoutRing = shot(*plain);
    const QImage withRing = shot(*ringed);
    const QImage withOpaque = shot(*opaque);
    int erased = 0;
    int erasedByOpaque = 0;
    // Only pixels that are dark without the ring are checked, and each one that turns light is
    // counted as erased.
    for (int y = heading.top(); y <= heading.bottom(); ++y)
        for (int x = heading.left(); x <= heading.right(); ++x)
            if (isDark(withoutRing.pixelColor(x, y))) {
                erased += !isDark(withRing.pixelColor(x, y));
                erasedByOpaque += !isDark(withOpaque.pixelColor(x, y));
            }
    EXPECT_EQ(erased, 0);
    // Shows that the ring really overlaps the strokes, so the zero above is not true only because
    // the ring missed them.
    EXPECT_GT(erasedByOpaque, 0) << "the test's ring does lie over the heading's strokes";
}

TEST(SheetPainting, PictureKeyColourIsTransparent) {
    auto sheet = build("page 10 ScrollBox1 60 60\npicture Image1 section 10 10\n");
    ASSERT_TRUE(sheet);
    const QImage source(QStringLiteral(":/pictures/section.png"));
    ASSERT_FALSE(source.isNull()) << "the section picture is built in";
    // The key colour is read from the picture's bottom-left pixel.
    const QColor key = source.pixelColor(0, source.height() - 1);
    const QImage image = shot(*sheet);
    const QRect rect(10, 10, source.width(), source.height());
    // rect.bottomLeft() is (10, 10 + h - 1), which shows source pixel (0, h - 1), the key pixel
    // itself.
    EXPECT_EQ(image.pixelColor(rect.bottomLeft()), face());
    int keyPixels = 0;
    int drawn = 0;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QColor shown = image.pixelColor(rect.left() + x, rect.top() + y);
            if (source.pixelColor(x, y) == key) {
                ++keyPixels;
                EXPECT_EQ(shown, face()) << x << "," << y;
            } else {
                // Non-key pixels shown with their own colour are counted, so a picture that was
                // never drawn cannot pass on the key test alone.
                drawn += shown == source.pixelColor(x, y);
            }
        }
    EXPECT_GT(keyPixels, 0);
    EXPECT_GT(drawn, 0);
}

// A is aqua at 0,0 and B is drawn after it at 10,5, so they overlap.
TEST(SheetPainting, OpaqueLabelFillsItsRectWithButtonFace) {
    auto sheet = build("page 10 ScrollBox1 100 40\n"
                       "label A small 0 0 color=aqua\n| MMMM\n"
                       "label B small 10 5\n| ....\n");
    ASSERT_TRUE(sheet);
    const QImage image = shot(*sheet);
    const QRect b = sheet->labelRect("B");
    EXPECT_EQ(countPixels(image, b, [](QColor c) { return c == QColor(0, 255, 255); }), 0)
        << "B, later and opaque, covers A's aqua where they overlap";
}

// The page declares 1×1, yet the extent comes from the elements. The panel ends at 105,45 and the
// memo at 260,90, so the label at 300,400 reaches furthest. Its size is its caption in the heading
// font.
TEST(SheetExtent, IsTheLargestRightAndBottomEdge) {
    auto sheet = build("page 10 ScrollBox1 1 1\n"
                       "panel - shaded 5 5 100 40 rows=3\n"
                       "label Far heading 300 400\n| KONEC\n"
                       "memo - note 10 60 250 30\n");
    ASSERT_TRUE(sheet);
    const QFontMetrics metrics(arial(13, true, true));
    EXPECT_EQ(sheet->extent(),
              QSize(300 + metrics.horizontalAdvance("KONEC"), 400 + metrics.height()));

    // Other code adds children later (the conjugation page's fields).
    auto* added = new QWidget(sheet->content());
    // A child added after the build reaches x 520. updateExtent takes it in, so the extent is not
    // limited to parsed elements.
    added->setGeometry(500, 10, 20, 20);
    sheet->updateExtent();
    EXPECT_EQ(sheet->extent().width(), 520);

    // The expectation below holds only if the longer caption's right edge passes the added
    // widget's 520.
    sheet->setLabelCaption("Far", "KONEC STRÁNKY, DELŠÍ NEŽ PŘEDTÍM, A JEŠTĚ DELŠÍ");
    sheet->updateExtent();
    EXPECT_EQ(sheet->extent().width(),
              300 + metrics.horizontalAdvance("KONEC STRÁNKY, DELŠÍ NEŽ PŘEDTÍM, A JEŠTĚ DELŠÍ"));
}

// The extent is 472×1184, and the view is smaller than that in both directions once the frame is
// taken off.
TEST(SheetScrolling, PositionsAreClampedToExtentMinusView) {
    auto sheet = build("page 30 ScrollBox3 472 1184\n"
                       "panel - shaded 0 0 472 1184 rows=1\n");
    ASSERT_TRUE(sheet);
    sheet->resize(400, 395);
    sheet->show();
    QApplication::processEvents();
    const QSize view = sheet->viewport()->size();
    ASSERT_LT(view.width(), 472);

    // 870 is past the last vertical position, because 1184 minus a view of at most 395 is at most
    // 789. So it clamps to extent minus view.
    sheet->setPosition(350, 870);
    EXPECT_EQ(sheet->horizontalPosition(), qMin(350, 472 - view.width()));
    EXPECT_EQ(sheet->verticalPosition(), 1184 - view.height());
    // Negative positions clamp to 0.
    sheet->setPosition(-20, -1);
    EXPECT_EQ(sheet->horizontalPosition(), 0);
    EXPECT_EQ(sheet->verticalPosition(), 0);

    // Wider than the extent: no horizontal scrolling at all.
    sheet->resize(600, 395);
    // At 600 wide the whole 472-pixel width fits, so any horizontal request gives 0.
    QApplication::processEvents();
    sheet->setPosition(350, 100);
    EXPECT_EQ(sheet->horizontalPosition(), 0);
    EXPECT_FALSE(sheet->horizontalScrollBar()->isVisible());
    EXPECT_EQ(sheet->verticalPosition(), 100);
}

TEST(SheetScrolling, PositionsSurviveBeingHiddenWhileOtherPagesShow) {
    auto sheet = build("page 52 ScrollBox52 636 3547\n"
                       "panel - shaded 0 0 636 3547 rows=1\n");
    ASSERT_TRUE(sheet);
    sheet->resize(500, 400);
    sheet->show();
    QApplication::processEvents();
    // The horizontal value is compared with what was read back. The vertical 2000 lies inside 3547
    // minus the view, so it must survive unchanged.
    sheet->setPosition(40, 2000);
    const int horizontal = sheet->horizontalPosition();
    sheet->hide();
    QApplication::processEvents();
    sheet->show();
    QApplication::processEvents();
    EXPECT_EQ(sheet->horizontalPosition(), horizontal);
    EXPECT_EQ(sheet->verticalPosition(), 2000);
}

TEST(SheetLinks, ClickEmitsLinkClickedWithThePanel) {
    auto sheet = build("page 55 ScrollBox55 300 100\n"
                       "memo Memo1 note 5 5 290 40\n| Podrobně viz kapitola\n"
                       "link TpxPanel1 150 8 80 13 tag=102\n| Trpný tvar.\n");
    ASSERT_TRUE(sheet);
    // Lays the sheet out and shows it so the link widget can take mouse events.
    shot(*sheet);
    auto* link = sheet->content()->findChild<QWidget*>("TpxPanel1");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->property("Tag").toInt(), 102);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(link->font().bold() && link->font().underline());

    QSignalSpy spy(sheet.get(), &Sheet::linkClicked);
    // A press and release both inside the link emit once, with the link widget as the argument.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(10, 5));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].value<QWidget*>(), link);

    // Pressed on the panel but let go elsewhere: no click.
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(10, 5));
    // Released outside the link at 200,50, so the count stays at 1.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(200, 50));
    EXPECT_EQ(spy.count(), 1);
}

TEST(SheetLinks, LinkLiesOverItsMemoAndReadsBlueOnShade) {
    auto sheet = build("page 55 ScrollBox55 300 100\n"
                       "memo Memo1 note 5 5 290 40\n| xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
                       "link TpxPanel1 10 8 120 13 tag=1\n| MMMMMMMM\n");
    ASSERT_TRUE(sheet);
    const QImage image = shot(*sheet);
    const QRect link(10, 8, 120, 13);
    // The link's text is pure blue, which isDark does not count. Dark pixels in its rect could
    // only be the memo's black text showing through.
    EXPECT_GT(countPixels(image, link, [](QColor c) { return c == QColor(0, 0, 255); }), 10);
    EXPECT_EQ(countPixels(image, link, isDark), 0) << "no memo text shows through the link";
}

TEST(SheetLabels, SizeThemselvesToTheCaptionInTheirFont) {
    struct Case {
        const char* look;
        QFont font;
    };
    // Each label look is paired with the font its size must be measured in.
    const Case cases[] = {
        {"heading", arial(13, true, true)},   {"headingnote", arial(13, false, false)},
        {"noteline", arial(11, true, false)}, {"small", arial(11, false, false)},
        {"ring9", arial(9, false, false)},
    };
    const QString caption = QStringLiteral("PŘÍTOMNÝ ČAS - ( present )");
    for (const Case& c : cases) {
        auto sheet = build(QStringLiteral("page 10 ScrollBox1 1 1\nlabel L %1 7 9\n| %2\n")
                               .arg(QLatin1StringView(c.look), caption));
        ASSERT_TRUE(sheet);
        const QFontMetrics metrics(c.font);
        // The rect is the label's position plus the caption's advance and the font's height.
        EXPECT_EQ(sheet->labelRect("L"),
                  QRect(7, 9, metrics.horizontalAdvance(caption), metrics.height()))
            << c.look;
    }
}

TEST(SheetLabels, CaptionChangesAtRunTimeShowAndResize) {
    auto sheet = build("page 57 ScrollBox57 300 40\n"
                       "label Label121 small 5 5 bold=1 textcolor=blue\n| x\n");
    ASSERT_TRUE(sheet);
    shot(*sheet);
    sheet->setLabelCaption("Label121", "Nepravidelné");
    EXPECT_EQ(sheet->labelCaption("Label121"), "Nepravidelné");
    const QRect rect = sheet->labelRect("Label121");
    // The "small" look with bold=1 measures in 11 px bold Arial.
    EXPECT_EQ(rect.width(), QFontMetrics(arial(11, true, false)).horizontalAdvance("Nepravidelné"));
    // The sheet is already shown, so it is grabbed without resizing again.
    const QImage image = sheet->content()->grab().toImage();
    EXPECT_GT(countPixels(image, rect, [](QColor c) { return c == QColor(0, 0, 255); }), 20);

    sheet->setLabelCaption("Label121", "");
    // An empty caption shrinks the label to width 0.
    EXPECT_EQ(sheet->labelRect("Label121").width(), 0);
    sheet->setLabelCaption("NoSuchLabel", "x"); // ignored
    // An unknown name gives a null rect rather than failing.
    EXPECT_TRUE(sheet->labelRect("NoSuchLabel").isNull());
}

TEST(SheetWidgets, WindowElementsAreNamedChildrenInListOrder) {
    auto sheet = build("page 10 ScrollBox1 1 1\n"
                       "panel TablePanel12 bar 5 5 100 14 rows=1 align=center\n| PRAVIDELNÉ\n"
                       "memo Memo17 plainnote 5 30 200 40\n| Řádek.\n"
                       "panel - shaded 5 80 100 27 rows=2\n");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->objectName(), "ScrollBox1");
    // These are the defaults a "bar" panel gets from its look: a grey top, a button-face body, and
    // bold black text.
    auto* bar = sheet->findChild<TTablePanel*>("TablePanel12");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Alignment(), taCenter);
    EXPECT_EQ(bar->RowsCount(), 1);
    EXPECT_EQ(bar->Rows(), QStringList{"PRAVIDELNÉ"});
    EXPECT_EQ(bar->TopColor(), QColor(128, 128, 128));
    EXPECT_EQ(bar->Color(), face());
    EXPECT_TRUE(bar->font().bold());
    EXPECT_EQ(bar->palette().color(QPalette::WindowText), QColor(Qt::black));

    auto* memo = sheet->findChild<QPlainTextEdit*>("Memo17");
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo->toPlainText(), "Řádek.");

    // Only widget children are kept. The unnamed panel is the third, and the first two must follow
    // their order in the page text.
    const QObjectList children = sheet->content()->children();
    QVector<QWidget*> widgets;
    for (QObject* child : children)
        if (auto* w = qobject_cast<QWidget*>(child))
            widgets.append(w);
    ASSERT_EQ(widgets.size(), 3);
    EXPECT_EQ(widgets[0], bar);
    EXPECT_EQ(widgets[1], memo);
}

TEST(SheetFrame, BorderNoneLeavesTheSheetWithoutFrame) {
    auto framed = build("page 10 ScrollBox1 10 10\n");
    auto bare = build("page 100 ScrollBox10 181 1102 border=none\n");
    ASSERT_TRUE(framed && bare);
    // The default frame is 1 pixel, and border=none removes it.
    EXPECT_EQ(framed->frameWidth(), 1);
    EXPECT_EQ(bare->frameWidth(), 0);
}

TEST(SheetFactory, BuildsBuiltInPagesByCode) {
    // Page code "10" maps to ScrollBox1, and its extent equals the extent the page declares. An
    // unknown code and an empty code give null.
    std::unique_ptr<Sheet> nouns(createSheet("10", nullptr));
    ASSERT_NE(nouns, nullptr);
    EXPECT_EQ(nouns->objectName(), "ScrollBox1");
    EXPECT_EQ(nouns->pageCode(), "10");
    EXPECT_EQ(nouns->extent(), nouns->declaredExtent());
    EXPECT_EQ(createSheet("99", nullptr), nullptr);
    EXPECT_EQ(createSheet("", nullptr), nullptr);
}

// Sheets built on first need: nothing before, everything the moment they
// are shown or asked about, and then the same as a sheet built at once.
TEST(SheetOnFirstNeed, ShowingBuildsItAndItLooksAsBuiltAtOnce) {
    // Shown inside a window already on screen, as a notebook page is.
    QWidget window;
    // The lazy sheet is shown inside a window that is already exposed. After setParent the window
    // owns both sheets and deletes them with itself.
    window.resize(420, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    Sheet* atOnce = createSheet("55", nullptr);
    Sheet* later = createSheetOnFirstNeed("55", "ScrollBox55");
    ASSERT_TRUE(atOnce && later);
    // Before it is shown, the lazy sheet has built nothing and has no panels.
    EXPECT_FALSE(later->isBuilt());
    EXPECT_TRUE(later->findChildren<TTablePanel*>().isEmpty());
    later->setParent(&window);
    later->setGeometry(0, 0, 420, 300);
    // The spy is attached before show, so the single build signal is caught.
    QSignalSpy built(later, &Sheet::built);
    later->show();
    QApplication::processEvents();
    EXPECT_TRUE(later->isBuilt());
    EXPECT_EQ(built.count(), 1);
    // Every direct child made during the lazy build must end up visible, like those of a sheet
    // shown already built.
    for (QWidget* child : later->content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(child->isVisible()) << child->objectName().toStdString();

    atOnce->setParent(&window);
    atOnce->setGeometry(0, 0, 420, 300);
    atOnce->show();
    QApplication::processEvents();
    // The extent, the clamped scroll position and the grabbed pixels must all match the sheet
    // built at once.
    EXPECT_EQ(later->extent(), atOnce->extent());
    later->setPosition(0, 400);
    atOnce->setPosition(0, 400);
    EXPECT_EQ(later->verticalPosition(), 400);
    EXPECT_EQ(later->grab().toImage(), atOnce->grab().toImage());
}

TEST(SheetOnFirstNeed, AskingBuildsItAndRunsWhatWaitsForIt) {
    std::unique_ptr<Sheet> atOnce(createSheet("53", nullptr));
    std::unique_ptr<Sheet> later(createSheetOnFirstNeed("53", "ScrollBox53"));
    ASSERT_TRUE(atOnce && later);
    int ran = 0;
    QObject context;
    // Registered before the build, the callback waits. The call to extent() below builds the sheet
    // and runs the callback once.
    later->whenBuilt(&context, [&] { ++ran; });
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(later->extent(), atOnce->extent());
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(later->elements().size(), atOnce->elements().size());
    EXPECT_EQ(later->declaredExtent(), atOnce->declaredExtent());
    // Once built, what waits for the elements runs at once, and only once.
    later->whenBuilt(&context, [&] { ran += 10; });
    EXPECT_EQ(ran, 11);
    later->ensureBuilt();
    EXPECT_EQ(ran, 11);
}

TEST(SheetOnFirstNeed, FrameAndMissingPagesAsBuiltAtOnce) {
    // The frame is set before the page file is read; it must be the one the
    // file asks for, on every built-in page.
    for (const PageRecord& e : kPageCatalogue) {
        // Only catalogue entries with a sheet are compared.
        if (!e.hasSheet())
            continue;
        std::unique_ptr<Sheet> atOnce(createSheet(e.codeText(), nullptr));
        std::unique_ptr<Sheet> later(createSheetOnFirstNeed(e.codeText(), e.sheetName()));
        ASSERT_TRUE(atOnce && later) << e.code;
        // The frame width is compared both before and after the build, because the lazy sheet has
        // its frame before it reads the page.
        EXPECT_EQ(later->frameWidth(), atOnce->frameWidth()) << e.code;
        later->ensureBuilt();
        EXPECT_EQ(later->frameWidth(), atOnce->frameWidth()) << e.code;
    }
    // A page without a sound file stays an empty sheet, as at once.
    std::unique_ptr<Sheet> missing(createSheetOnFirstNeed("99", "ScrollBox99"));
    EXPECT_EQ(missing->extent(), QSize(0, 0));
    EXPECT_TRUE(missing->elements().isEmpty());
    EXPECT_TRUE(missing->isBuilt());
}

} // namespace
