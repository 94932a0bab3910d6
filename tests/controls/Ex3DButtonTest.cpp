// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// TEx3DButton: layout and looks checked on grabbed pixels, the mouse state
// machine driven by real mouse events.
#include "Ex3DButton.h"
#include "ImageList.h"
#include "PaintCounter.h"
#include "PopupMenu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// The button follows its parent's colour by default, so kFace is also its background. kPicture is
// used only for image 14; every other image is red, so searching for kPicture finds image 14
// alone.
const QColor kFace(212, 208, 200);
const QColor kPicture(0, 128, 0);

// A 16 x 16 picture: a solid square with a one-pixel transparent border, so
// its placement can be read from the first opaque pixel at (x + 1, y + 1).
QPixmap testPicture(const QColor& color) {
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 15; ++x)
            img.setPixelColor(x, y, color);
    return QPixmap::fromImage(img);
}

// Converting to RGB32 drops alpha, so pixelColor returns opaque 8-bit colours that compare exactly
// with QColor values built from rgb().
QImage grab(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Bounding box of pixels of exactly `color`.
QRect boxOf(const QImage& img, const QColor& color) {
    // The result is the union of every matching pixel, or an empty QRect when the colour never
    // appears. Matching is exact, so antialiased edges in blended shades are not counted.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == color)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Bounding box of the pixels that are neither `background` nor in `ignore`.
QRect inkBox(const QImage& img, const QColor& background, QRect area,
             const QList<QColor>& ignore = {}) {
    // `area` is walked including its right and bottom edges. The ignore list lets a caption be
    // measured without the picture's colour.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c != background && !ignore.contains(c))
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

class Ex3DButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.resize(200, 80);
        // The list is owned by host. DestroyedMenuAndImagesAreDropped deletes it early and then
        // clears this pointer, so it does not dangle.
        images = new TImageList(QSize(16, 16), &host);
        for (int i = 0; i < 17; ++i)
            images->add(testPicture(i == 14 ? kPicture : QColor(200, 0, 0)));
        QPalette pal = host.palette();
        pal.setColor(QPalette::Window, kFace);
        host.setPalette(pal);
        host.setAutoFillBackground(true);
    }

    // Every button sits at (10, 10) inside host and is owned by it, so tests delete buttons only
    // when they make several in a row.
    TEx3DButton* makeButton(int w, int h, int space, const QString& caption, int imageIndex) {
        auto* b = new TEx3DButton(&host);
        b->setGeometry(10, 10, w, h);
        b->setSpace(space);
        b->setCaption(caption);
        b->setImages(images);
        b->setImageIndex(imageIndex);
        return b;
    }

    // As 8-bit colours, the way they come back from a grabbed image.
    QColor light() const {
        // rgb() removes alpha and extra precision, so the result equals what pixelColor reads from
        // an RGB32 grab.
        return QColor(host.palette().color(QPalette::Active, QPalette::Light).rgb());
    }
    QColor dark() const {
        return QColor(host.palette().color(QPalette::Active, QPalette::Dark).rgb());
    }

    QWidget host;
    TImageList* images = nullptr;
};

TEST_F(Ex3DButtonTest, ValuesAfterConstruction) {
    TEx3DButton b;
    EXPECT_EQ(b.size(), QSize(96, 22));
    EXPECT_EQ(b.Space(), 2);
    EXPECT_FALSE(b.DropdownSymbol());
    EXPECT_EQ(b.ImageIndex(), 0);
    EXPECT_FALSE(b.Transparent());
    EXPECT_FALSE(b.Wrap());
    EXPECT_FALSE(b.Hot());
    EXPECT_FALSE(b.Pressed());
    EXPECT_EQ(b.Images(), nullptr);
    EXPECT_EQ(b.DropdownMenu(), nullptr);
    EXPECT_TRUE(b.Caption().isEmpty());
    EXPECT_TRUE(b.ParentColor());
    // With no parent the button is expected to report the palette's Base colour, even though
    // ParentColor is true.
    EXPECT_EQ(b.Color(), b.palette().color(QPalette::Active, QPalette::Base));
}

// The conjugation button: 71 x 22, Space 4, caption " Časovat".
TEST_F(Ex3DButtonTest, ConjugationButtonLayout) {
    auto* b = makeButton(71, 22, 4, QStringLiteral(" Časovat"), 14);
    // The picture is expected at x = Space 4, and y 3 centres 16 px in 22 ((22 - 16) / 2). The
    // caption's right edge is 67, which is 71 minus the Space of 4.
    EXPECT_EQ(b->PicturePos(), QPoint(4, 3));
    EXPECT_EQ(b->CaptionRect().left(), 23);
    EXPECT_EQ(b->CaptionRect().right() + 1, 67);
    EXPECT_EQ(b->CaptionRect().top(), 0);
    EXPECT_EQ(b->CaptionRect().height(), 22);

    QImage img = grab(b);
    // The opaque square starts one pixel inside the picture, so PicturePos (4, 3) shows up as a 14
    // x 14 box at (5, 4).
    EXPECT_EQ(boxOf(img, kPicture), QRect(5, 4, 14, 14));
    const QColor bg(b->Color().rgb());
    // The search starts at x 20 and skips the picture's colour, so only caption ink is measured.
    // It must stay inside the caption rectangle, 23 to 66.
    const QRect text = inkBox(img, bg, QRect(20, 0, 51, 22), {kPicture});
    ASSERT_FALSE(text.isEmpty());
    EXPECT_GE(text.left(), 23);
    EXPECT_LE(text.right(), 66);

    // Pressed (not hot): picture at (5, 4), caption one pixel right and down,
    // no edge.
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(30, 10));
    ASSERT_TRUE(b->Pressed());
    img = grab(b);
    EXPECT_EQ(boxOf(img, kPicture), QRect(6, 5, 14, 14));
    const QRect moved = inkBox(img, bg, QRect(20, 0, 51, 22), {kPicture});
    EXPECT_EQ(moved, text.translated(1, 1));
    EXPECT_EQ(img.pixelColor(0, 0), bg);
    EXPECT_EQ(img.pixelColor(70, 21), bg);
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(30, 10));
}

TEST_F(Ex3DButtonTest, PicturePlacement) {
    struct Case {
        int w;
        int space;
        QString caption;
        bool dropdown;
        QPoint pos;
    };
    // Worked positions, all at y 3: 24 px with no caption is centred at (24 - 16) / 2 = 4; 96 px
    // with no caption is centred across the full width, even with the arrow, at (96 - 16) / 2 =
    // 40. With a caption the picture starts at Space, 2 or 9.
    const Case cases[] = {
        {24, 2, {}, false, {4, 3}}, // top strip button
        {96, 2, {}, true, {40, 3}}, // centred across the whole width
        {96, 2, QStringLiteral("A"), true, {2, 3}},
        {71, 9, QStringLiteral("A"), false, {9, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        auto* b = makeButton(c.w, 22, c.space, c.caption, 14);
        b->setDropdownSymbol(c.dropdown);
        EXPECT_EQ(b->PicturePos(), c.pos);
        EXPECT_EQ(boxOf(grab(b), kPicture), QRect(c.pos + QPoint(1, 1), QSize(14, 14)));
        // Deleted each time, so the next case's button does not stack on top of it at the same
        // place.
        delete b;
    }
}

// An index not below the count, or no list: no picture, caption from S.
TEST_F(Ex3DButtonTest, NoPicture) {
    // Index 17 equals the list's count, so there is no picture and the caption starts at Space 3.
    // Index 16, the last entry, brings the picture back.
    auto* b = makeButton(96, 22, 3, QStringLiteral("Text"), 17);
    EXPECT_FALSE(b->HasPicture());
    EXPECT_EQ(b->CaptionRect().left(), 3);
    b->setImageIndex(16);
    EXPECT_TRUE(b->HasPicture());
    b->setImages(nullptr);
    EXPECT_FALSE(b->HasPicture());
    EXPECT_EQ(b->CaptionRect().left(), 3);
}

// DropdownSymbol on a 96 x 22 button with S 2: D 11, the arrow a filled
// triangle over x 85..91 on lines 9..12, the caption's right edge at 83.
TEST_F(Ex3DButtonTest, DropdownArrowPixels) {
    auto* b = makeButton(96, 22, 2, {}, 99);
    b->setDropdownSymbol(true);
    b->setFontColor(Qt::black);
    EXPECT_EQ(b->DropdownRoom(), 11);
    EXPECT_EQ(b->CaptionRect().right() + 1, 83);

    // Checks a 9 x 6 window around the 7 x 4 triangle, so stray black pixels just outside it fail
    // too. A pixel must be black exactly where the pattern has '#'.
    auto expectArrow = [&](const QImage& img, int x, int y) {
        const char* rows[] = {"#######", ".#####.", "..###..", "...#..."};
        for (int dy = -1; dy <= 4; ++dy)
            for (int dx = -1; dx <= 7; ++dx) {
                const bool ink = dy >= 0 && dy < 4 && dx >= 0 && dx < 7 && rows[dy][dx] == '#';
                EXPECT_EQ(img.pixelColor(x + dx, y + dy) == QColor(Qt::black), ink)
                    << x + dx << "," << y + dy;
            }
    };
    expectArrow(grab(b), 85, 9);
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
    // While pressed, the arrow moves one pixel right and down, like the caption.
    expectArrow(grab(b), 86, 10);
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5));
}

TEST_F(Ex3DButtonTest, DisabledArrowIsTwoOutlines) {
    auto* b = makeButton(96, 22, 2, {}, 99);
    b->setDropdownSymbol(true);
    b->setEnabled(false);
    const QImage img = grab(b);
    const char* rows[] = {
        // x 85 .. 92, lines 9 .. 13: D dark, L light, . background
        "DDDDDDD.", ".DLLLDLL", "..D.D.L.", "...D.L..", "....L...",
    };
    for (int dy = 0; dy < 5; ++dy)
        for (int dx = 0; dx < 8; ++dx) {
            const QColor c = img.pixelColor(85 + dx, 9 + dy);
            const char want = rows[dy][dx];
            // '.' means the button's own background, as an 8-bit colour.
            const QColor expected = want == 'D'   ? dark()
                                    : want == 'L' ? light()
                                                  : QColor(b->Color().rgb());
            EXPECT_EQ(c, expected) << 85 + dx << "," << 9 + dy;
        }
}

TEST_F(Ex3DButtonTest, EdgesByState) {
    auto* b = makeButton(24, 22, 2, {}, 0);
    const QColor bg(b->Color().rgb());
    struct Case {
        bool hot, pressed, designing;
        QColor topLeft, bottomRight;
    };
    // Pressed but not hot shows no edge. Designing alone shows the raised edge, as hot does.
    const Case cases[] = {
        {false, false, false, bg, bg},         {true, false, false, light(), dark()},
        {true, true, false, dark(), light()},  {false, true, false, bg, bg},
        {false, false, true, light(), dark()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hot << c.pressed << c.designing);
        b->setDesigning(c.designing);
        if (c.hot) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(b, &enter);
        }
        if (c.pressed)
            QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_EQ(b->Hot(), c.hot);
        ASSERT_EQ(b->Pressed(), c.pressed);
        const QImage img = grab(b);
        // The top and left lines stop one pixel short, because the last pixel of each belongs to
        // the bottom and right edges, which are checked at their full length.
        for (int x = 0; x < 23; ++x)
            EXPECT_EQ(img.pixelColor(x, 0), c.topLeft) << x;
        for (int y = 0; y < 21; ++y)
            EXPECT_EQ(img.pixelColor(0, y), c.topLeft) << y;
        for (int x = 0; x < 24; ++x)
            EXPECT_EQ(img.pixelColor(x, 21), c.bottomRight) << x;
        for (int y = 0; y < 22; ++y)
            EXPECT_EQ(img.pixelColor(23, y), c.bottomRight) << y;
        if (c.pressed)
            QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5));
        // The release and the leave return the button to rest, so each case starts from the same
        // state. The next case sets Designing anew.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(b, &leave);
    }
}

// Disabled: no edge even when hot, an embossed caption, a blended picture;
// enabled again under the pointer, the raised edge is back without an enter.
TEST_F(Ex3DButtonTest, DisabledLook) {
    auto* b = makeButton(71, 22, 4, QStringLiteral("Abc"), 14);
    b->setFontColor(Qt::black);
    // The enter comes before disabling, so the button stays hot while disabled. This shows that
    // disabling alone removes the edge.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(b, &enter);
    b->setEnabled(false);
    ASSERT_TRUE(b->Hot());
    const QImage img = grab(b);
    const QColor bg(b->Color().rgb());
    EXPECT_EQ(img.pixelColor(0, 0), bg);
    EXPECT_EQ(img.pixelColor(70, 21), bg);

    const QColor hl = b->palette().color(QPalette::Active, QPalette::Highlight);
    // The expected picture colour is the average of kPicture and the palette's Highlight on each
    // channel. A tolerance of 2 allows for rounding in the blend. (10, 10) lies inside the opaque
    // square, which spans (5, 4) to (18, 17).
    const QColor mix((kPicture.red() + hl.red()) / 2, (kPicture.green() + hl.green()) / 2,
                     (kPicture.blue() + hl.blue()) / 2);
    const QColor got = img.pixelColor(10, 10);
    EXPECT_NEAR(got.red(), mix.red(), 2);
    EXPECT_NEAR(got.green(), mix.green(), 2);
    EXPECT_NEAR(got.blue(), mix.blue(), 2);
    EXPECT_EQ(img.pixelColor(4, 3), bg) << "the blend keeps the transparent border";

    // Embossed caption: the dark copy where the enabled caption has ink, a
    // light copy one pixel right and down under it. Glyph edges are compared
    // exactly, so the caption is drawn without antialiasing here.
    QFont plain = b->font();
    plain.setStyleStrategy(QFont::NoAntialias);
    b->setFont(plain);
    const QRect area(23, 0, 44, 22);
    const QImage disabled = grab(b).copy(area);
    b->setEnabled(true);
    // The compared area includes rows 0 and 21, where edges are drawn. The leave clears Hot, so
    // the enabled grab has no raised edge that would differ from the disabled one.
    QEvent leaveNow(QEvent::Leave);
    QApplication::sendEvent(b, &leaveNow);
    const QImage enabledImg = grab(b).copy(area);
    auto ink = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < area.width() && y < area.height() &&
               enabledImg.pixelColor(x, y) == QColor(Qt::black);
    };
    int darkCount = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            // A pixel with ink is expected dark, even if it also lies one step below and right of
            // other ink. Only pixels with no ink of their own get the light copy.
            const QColor want = ink(x, y) ? dark() : ink(x - 1, y - 1) ? light() : bg;
            ASSERT_EQ(disabled.pixelColor(x, y), want) << x + 23 << "," << y;
            darkCount += ink(x, y);
        }
    // At least 11 ink pixels must exist, so the check cannot pass on a caption that was never
    // drawn.
    EXPECT_GT(darkCount, 10);
    // The button is disabled and hot again, so the lines below show that enabling brings back the
    // raised edge without a new enter.
    b->setEnabled(false);
    QApplication::sendEvent(b, &enter);

    b->setEnabled(true);
    const QImage again = grab(b);
    EXPECT_EQ(again.pixelColor(0, 0), light());
    EXPECT_EQ(again.pixelColor(70, 21), dark());
}

TEST_F(Ex3DButtonTest, TransparentLeavesParentBackground) {
    auto* b = makeButton(40, 22, 2, {}, 99);
    b->setColor(Qt::white);
    EXPECT_EQ(grab(b).pixelColor(20, 10), QColor(Qt::white));
    b->setTransparent(true);
    // Host pixel (30, 20) is the button's (20, 10). Once the button is transparent, the parent's
    // kFace shows there instead of white.
    const QImage img = host.grab().toImage();
    EXPECT_EQ(img.pixelColor(30, 20), kFace);
}

TEST_F(Ex3DButtonTest, ColorFollowsParentUntilSet) {
    auto* b = makeButton(40, 22, 2, {}, 99);
    EXPECT_EQ(b->Color(), kFace);
    EXPECT_EQ(grab(b).pixelColor(20, 10), kFace);
    // Setting a colour stops the button from following its parent.
    b->setColor(Qt::white);
    EXPECT_FALSE(b->ParentColor());
    EXPECT_EQ(b->Color(), QColor(Qt::white));
}

// ---- mouse state machine ----

// Mouse events go through the window, as the platform delivers them: Qt then
// produces the enter and leave events, the implicit grab while a button is
// held, and double clicks, itself.
class ButtonMouseTest : public Ex3DButtonTest {
protected:
    void SetUp() override {
        Ex3DButtonTest::SetUp();
        button = makeButton(24, 22, 2, {}, 0);
        // Mouse events are sent through the window's handle, which exists and receives input only
        // once it is shown and exposed.
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        // The pointer may still be where the previous test left it, which
        // would make the first move here no move at all.
        moveAway();
        // Records the click count and whether the button still looked pressed when clicked. The
        // connection ends when the button is destroyed with host.
        QObject::connect(button, &TEx3DButton::clicked, [this] {
            ++clicks;
            pressedDuringClick = button->Pressed();
        });
    }
    QWindow* window() { return host.windowHandle(); }
    // Converts button coordinates to host coordinates, because the events are aimed at host's
    // window.
    QPoint at(int x, int y) { return button->mapTo(&host, QPoint(x, y)); }
    void move(int x, int y) { QTest::mouseMove(window(), at(x, y)); }
    void press(int x, int y, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(window(), b, {}, at(x, y));
    }
    void release(int x, int y, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseRelease(window(), b, {}, at(x, y));
    }
    // (150, 60) in host is well outside the 24 x 22 button placed at (10, 10).
    void moveAway() { QTest::mouseMove(window(), QPoint(150, 60)); }

    TEx3DButton* button = nullptr;
    int clicks = 0;
    bool pressedDuringClick = false;
};

TEST_F(ButtonMouseTest, PlainClickSequence) {
    move(5, 5);
    EXPECT_TRUE(button->Hot());
    EXPECT_FALSE(button->Pressed());
    press(5, 5);
    EXPECT_TRUE(button->Pressed());
    release(5, 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(pressedDuringClick) << "the click runs while the button still looks pressed";
    EXPECT_FALSE(button->Pressed());
    EXPECT_TRUE(button->Hot());
    moveAway();
    EXPECT_FALSE(button->Hot());
}

TEST_F(ButtonMouseTest, OtherButtonsAndDisabled) {
    // A right press is ignored. Below, a disabled button ignores the left button too.
    press(5, 5, Qt::RightButton);
    EXPECT_FALSE(button->Pressed());
    release(5, 5, Qt::RightButton);
    EXPECT_EQ(clicks, 0);

    button->setEnabled(false);
    press(5, 5);
    EXPECT_FALSE(button->Pressed());
    release(5, 5);
    EXPECT_EQ(clicks, 0);
}

// The pointer is tracked while disabled: a disabled button under the pointer
// shows no edge, and once enabled it shows the raised edge at its next paint
// without a new enter.
TEST_F(ButtonMouseTest, DisabledButtonStillTracksThePointer) {
    button->setEnabled(false);
    move(5, 5);
    EXPECT_TRUE(button->Hot());
    const QColor bg(button->Color().rgb());
    EXPECT_EQ(grab(button).pixelColor(0, 0), bg);
    button->setEnabled(true);
    const QImage img = grab(button);
    EXPECT_EQ(img.pixelColor(0, 0), light());
    EXPECT_EQ(img.pixelColor(23, 21), dark());
}

TEST_F(ButtonMouseTest, DragOutAndReleaseOutsideNoClick) {
    move(5, 5);
    press(5, 5);
    // x 30 is past the button's 24 px width.
    move(30, 5);
    EXPECT_FALSE(button->Pressed()) << "content back at rest as soon as the pointer is out";
    release(30, 5);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->Pressed());
    EXPECT_FALSE(button->Hot()) << "the leave arrives with the release";
}

TEST_F(ButtonMouseTest, DragOutAndBackInClicks) {
    press(5, 5);
    // x -3 is just left of the button. Coming back inside restores the pressed look, and the
    // release then clicks.
    move(-3, 5);
    EXPECT_FALSE(button->Pressed());
    move(10, 10);
    EXPECT_TRUE(button->Pressed());
    release(10, 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->Pressed());
}

// y == ClientHeight: inside for the pressed look, outside for the click.
TEST_F(ButtonMouseTest, OneLineBelowTheButton) {
    press(5, 5);
    move(5, 22);
    EXPECT_TRUE(button->Pressed());
    move(5, 23);
    EXPECT_FALSE(button->Pressed());
    move(24, 5);
    EXPECT_FALSE(button->Pressed()) << "x == ClientWidth is outside";
    // Back at y 22 the pressed look returns, but a release on that line gives no click.
    move(5, 22);
    EXPECT_TRUE(button->Pressed());
    release(5, 22);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->Pressed());
}

TEST_F(ButtonMouseTest, DoubleClickFiresOneClick) {
    // A whole double click gives one click, and the button ends at rest.
    QTest::mouseDClick(window(), Qt::LeftButton, {}, at(5, 5));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->Pressed());
}

// Whether the platform sends the second press as a press followed by a
// double click or as the double click alone, it shows pressed and no second
// click follows.
TEST_F(ButtonMouseTest, DoubleClickPressShowsPressed) {
    // Each pass resets the count. The double-click event is sent straight to the button, and the
    // press before it is sent only in the first pass.
    for (bool withPress : {true, false}) {
        SCOPED_TRACE(withPress);
        clicks = 0;
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_EQ(clicks, 1);
        if (withPress)
            QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5),
                        button->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(button, &dbl);
        EXPECT_TRUE(button->Pressed());
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(button->Pressed());
    }
}

// ---- dropdown menu ----

// Runs `onPaint` at every paint event of the watched widget.
class PaintProbe : public QObject {
public:
    // The filter only watches: it returns false, so every paint still reaches the widget.
    explicit PaintProbe(std::function<void()> onPaint) : FOnPaint(std::move(onPaint)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            FOnPaint();
        return false;
    }

private:
    std::function<void()> FOnPaint;
};

struct PopupRecorder {
    PopupRecorder() {
        // Replaces the global popup handler and keeps the one it replaced, so the destructor can
        // restore it when the recorder leaves scope. `during` runs inside the handler, while the
        // menu counts as open, so a test can sample the button's state at that moment.
        previous = TPopupMenu::setPopupHandler([this](TPopupMenu* menu, const QPoint& pos) {
            ++count;
            lastPos = pos;
            tag = menu->Tag();
            component = menu->PopupComponent();
            if (during)
                during();
        });
    }
    ~PopupRecorder() { TPopupMenu::setPopupHandler(previous); }
    TPopupMenu::Handler previous;
    int count = 0;
    QPoint lastPos;
    int tag = -1;
    QObject* component = nullptr;
    std::function<void()> during;
};

TEST_F(ButtonMouseTest, PressOpensMenuUnderButton) {
    PopupRecorder rec;
    auto* menu = new TPopupMenu(&host);
    button->setDropdownMenu(menu);
    button->setTag(543);
    bool pressedWhileOpen = false;
    rec.during = [&] { pressedWhileOpen = button->Pressed(); };
    move(5, 5);
    press(5, 5);
    EXPECT_EQ(rec.count, 1);
    // The menu is asked to open at the button's bottom-left corner, (0, 22), in global
    // coordinates.
    EXPECT_EQ(rec.lastPos, button->mapToGlobal(QPoint(0, 22)));
    EXPECT_EQ(rec.tag, 543);
    EXPECT_EQ(rec.component, button);
    EXPECT_TRUE(pressedWhileOpen);
    // Once the menu returns, the button is neither pressed nor hot, and the release that follows
    // gives no click.
    EXPECT_FALSE(button->Pressed());
    EXPECT_FALSE(button->Hot());
    release(5, 5);
    EXPECT_EQ(clicks, 0) << "the menu ended the press";
}

TEST_F(ButtonMouseTest, MenuWithoutAutoPopup) {
    PopupRecorder rec;
    auto* menu = new TPopupMenu(&host);
    menu->setAutoPopup(false);
    button->setDropdownMenu(menu);
    move(5, 5);
    // The pressed look is painted at once, before the menu is asked.
    QList<bool> pressedAtPaint;
    PaintProbe probe([&] { pressedAtPaint << button->Pressed(); });
    button->installEventFilter(&probe);
    press(5, 5);
    // Two paints are expected: first the pressed look, then the rest look after the press is
    // cancelled.
    EXPECT_EQ(pressedAtPaint, QList<bool>({true, false}));
    EXPECT_EQ(rec.count, 0);
    EXPECT_FALSE(button->Pressed());
    EXPECT_FALSE(button->Hot());
    EXPECT_FALSE(button->DropDown());
    release(5, 5);
    EXPECT_EQ(clicks, 1) << "the press was not cancelled: no menu took the mouse";
}

TEST_F(ButtonMouseTest, DropDownRefusals) {
    PopupRecorder rec;
    // DropDown refuses when there is no menu and while designing. Otherwise it asks the handler
    // once and returns true.
    EXPECT_FALSE(button->DropDown()) << "no menu";
    auto* menu = new TPopupMenu(&host);
    button->setDropdownMenu(menu);
    button->setDesigning(true);
    EXPECT_FALSE(button->DropDown()) << "designing";
    button->setDesigning(false);
    EXPECT_TRUE(button->DropDown());
    EXPECT_EQ(rec.count, 1);
}

TEST_F(ButtonMouseTest, DestroyedMenuAndImagesAreDropped) {
    PopupRecorder rec;
    auto* menu = new TPopupMenu(&host);
    button->setDropdownMenu(menu);
    // Deleting the menu clears the button's pointer, so the press that follows is an ordinary
    // click and no popup opens.
    delete menu;
    EXPECT_EQ(button->DropdownMenu(), nullptr);
    press(5, 5);
    release(5, 5);
    EXPECT_EQ(rec.count, 0);
    EXPECT_EQ(clicks, 1);

    // The fixture pointer is cleared as well, so it does not dangle.
    delete images;
    images = nullptr;
    EXPECT_EQ(button->Images(), nullptr);
    EXPECT_FALSE(button->HasPicture());
    // Painting without a list must still produce an image.
    button->repaint();
    EXPECT_FALSE(grab(button).isNull());
}

// Setters repaint only on a change (the table panel repaints always).
TEST_F(ButtonMouseTest, SettersRepaintOnlyOnChange) {
    PaintCounter counter;
    button->installEventFilter(&counter);
    // Paints still pending from showing the window are handled first, so they are not counted.
    QApplication::processEvents();
    struct Setter {
        const char* name;
        std::function<void()> same;
        std::function<void()> other;
    };
    auto* otherList = new TImageList(QSize(16, 16), &host);
    // Each `same` call passes the current value and each `other` passes a new one. Every `other`
    // call leaves its change in place, so each entry touches a different property. For example,
    // DropdownSymbol false counts as unchanged only because it has not been set yet.
    const std::vector<Setter> setters = {
        {"Caption", [&] { button->setCaption(button->Caption()); },
         [&] { button->setCaption(QStringLiteral("x")); }},
        {"Space", [&] { button->setSpace(button->Space()); }, [&] { button->setSpace(3); }},
        {"DropdownSymbol", [&] { button->setDropdownSymbol(false); },
         [&] { button->setDropdownSymbol(true); }},
        {"ImageIndex", [&] { button->setImageIndex(0); }, [&] { button->setImageIndex(1); }},
        {"Wrap", [&] { button->setWrap(false); }, [&] { button->setWrap(true); }},
        {"Transparent", [&] { button->setTransparent(false); },
         [&] { button->setTransparent(true); }},
        {"Images", [&] { button->setImages(images); }, [&] { button->setImages(otherList); }},
    };
    for (const Setter& s : setters) {
        counter.count = 0;
        s.same();
        QApplication::processEvents();
        EXPECT_EQ(counter.count, 0) << s.name;
        s.other();
        QApplication::processEvents();
        EXPECT_GE(counter.count, 1) << s.name;
    }
}

} // namespace
