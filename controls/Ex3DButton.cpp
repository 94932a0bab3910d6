// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "Ex3DButton.h"

#include "GdiLines.h"
#include "ImageList.h"
#include "PopupMenu.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

QColor themeColor(const QWidget* w, QPalette::ColorRole role) {
    // The Active group throughout: a disabled button is drawn in the same
    // theme colours, only differently.
    return w->palette().color(QPalette::Active, role);
}

enum class Edge { Raised, Sunken };

// One-pixel 3D edge around `r`: light on the top and left and dark on the
// bottom and right when raised, swapped when sunken. The bottom and right
// sides go last, so they own the top-right and bottom-left corners.
void drawEdge(QPainter& p, const QRect& r, Edge edge, const QColor& light, const QColor& dark) {
    // QRect::bottom() and right() are top+height-1 and left+width-1, so all four lines lie on r's
    // own outer pixels.
    const QColor& topLeft = edge == Edge::Raised ? light : dark;
    const QColor& bottomRight = edge == Edge::Raised ? dark : light;
    p.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
    p.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
    p.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
}

// One line of text, left-aligned and vertically centred in `r`, clipped to it.
void drawText(QPainter& p, const QRect& r, const QString& text, const QColor& color) {
    if (text.isEmpty() || r.isEmpty())
        return;
    const QFontMetrics fm = p.fontMetrics();
    // The line is centred by its font height: for a 22 px rect and a 16 px font, y is top+3 and
    // the baseline is one ascent lower.
    const int y = r.top() + (r.height() - fm.height()) / 2;
    p.save();
    // The clip is saved and restored so a caption longer than its rect cannot spill over the arrow
    // or the edge.
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(color);
    p.drawText(QPoint(r.left(), y + fm.ascent()), text);
    p.restore();
}

// Embossed caption: a light copy one pixel right and down under a dark one.
void drawDisabledText(QPainter& p, const QRect& r, const QString& text, const QColor& light,
                      const QColor& dark) {
    drawText(p, r.translated(1, 1), text, light);
    drawText(p, r, text, dark);
}

// When enabled, it draws a filled triangle 7 px wide and 4 px tall. When disabled, it draws two
// outlines offset by one pixel, embossed like the caption.
void drawDropdownArrow(QPainter& p, int x, int y, const QColor& color, bool enabled,
                       const QColor& light, const QColor& dark) {
    if (enabled) {
        gdi::polygon(p, color, color, QPolygon({{x, y}, {x + 6, y}, {x + 3, y + 3}, {x, y}}));
        return;
    }
    gdi::polyline(p, light,
                  QPolygon({{x + 1, y + 1}, {x + 7, y + 1}, {x + 4, y + 4}, {x + 1, y + 1}}));
    gdi::polyline(p, dark, QPolygon({{x, y}, {x + 6, y}, {x + 3, y + 3}, {x, y}}));
}

// The picture mixed half and half with `tint` wherever it is not transparent.
QPixmap blended(const QPixmap& picture, const QColor& tint) {
    QImage img = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    // SourceAtop paints only where the picture already has alpha, so its transparent pixels stay
    // transparent.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.setOpacity(0.5);
    p.fillRect(img.rect(), tint);
    p.end();
    return QPixmap::fromImage(img);
}

} // namespace

TEx3DButton::TEx3DButton(QWidget* parent) : QWidget(parent) {
    resize(96, 22);
}

void TEx3DButton::setCaption(const QString& value) {
    if (value == FCaption)
        return;
    FCaption = value;
    update();
}

void TEx3DButton::setImages(TImageList* value) {
    if (value == FImages)
        return;
    // QPointer drops the list when it is destroyed.
    FImages = value;
    update();
}

void TEx3DButton::setImageIndex(int value) {
    if (value == FImageIndex)
        return;
    FImageIndex = value;
    update();
}

// There is no repaint, because the arrow depends on FDropdownSymbol alone and not on whether a
// menu is set.
void TEx3DButton::setDropdownMenu(TPopupMenu* value) {
    FDropdownMenu = value;
}

void TEx3DButton::setDropdownSymbol(bool value) {
    if (value == FDropdownSymbol)
        return;
    FDropdownSymbol = value;
    update();
}

void TEx3DButton::setWrap(bool value) {
    if (value == FWrap)
        return;
    FWrap = value;
    update();
}

void TEx3DButton::setTransparent(bool value) {
    if (value == FTransparent)
        return;
    FTransparent = value;
    setAttribute(Qt::WA_OpaquePaintEvent, !value);
    update();
}

void TEx3DButton::setSpace(int value) {
    if (value == FSpace)
        return;
    FSpace = value;
    update();
}

// While following the parent, the colour tracks the parent's background role. Without a parent it
// falls back to Base.
QColor TEx3DButton::Color() const {
    if (!FParentColor)
        return FColor;
    if (const QWidget* parent = parentWidget())
        return themeColor(parent, parent->backgroundRole());
    return themeColor(this, QPalette::Base);
}

void TEx3DButton::setColor(const QColor& value) {
    // This repaints even for an equal value when the button was following its parent, because the
    // colour source changes.
    const bool changed = FParentColor || value != FColor;
    FColor = value;
    FParentColor = false;
    if (changed)
        update();
}

void TEx3DButton::setParentColor(bool value) {
    if (value == FParentColor)
        return;
    // The colour now shown is kept, so turning parent colour off does not change the look.
    if (!value)
        FColor = Color();
    FParentColor = value;
    update();
}

QColor TEx3DButton::FontColor() const {
    return themeColor(this, QPalette::WindowText);
}

void TEx3DButton::setFontColor(const QColor& value) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, value);
    setPalette(pal);
}

void TEx3DButton::setDesigning(bool value) {
    if (value == FDesigning)
        return;
    FDesigning = value;
    update();
}

// This is true only while the list still exists and the index is below its count.
bool TEx3DButton::HasPicture() const {
    return FImages && FImageIndex < FImages->Count();
}

// There is room for the 7 px arrow plus FSpace on each side. For example, FSpace 4 gives 15 px.
int TEx3DButton::DropdownRoom() const {
    return FDropdownSymbol ? 2 * FSpace + 7 : 0;
}

QRect TEx3DButton::CaptionRect() const {
    // With FSpace 4 and a 16 px picture, the caption starts at 23. On a 96 px button without an
    // arrow, it ends at x 91.
    const int left = HasPicture() ? 2 * FSpace + FImages->Width() - 1 : FSpace;
    const int right = width() - FSpace - DropdownRoom();
    return QRect(QPoint(left, 0), QPoint(right - 1, height() - 1));
}

// A picture without a caption is centred horizontally; otherwise it sits FSpace from the left. It
// is always centred vertically.
QPoint TEx3DButton::PicturePos() const {
    if (!HasPicture())
        return {};
    const int x = FCaption.isEmpty() ? (width() - FImages->Width()) / 2 : FSpace;
    return {x, (height() - FImages->Height()) / 2};
}

bool TEx3DButton::DropDown() {
    if (FDesigning || !FDropdownMenu || !FDropdownMenu->AutoPopup())
        return false;
    // The menu takes over the mouse: whatever press was in progress ends here.
    FCaptured = false;
    FClickArmed = false;
    // Tag and popup component are set before Popup so that the menu's handlers can tell which
    // button opened it.
    FDropdownMenu->setTag(FTag);
    FDropdownMenu->setPopupComponent(this);
    // The menu opens at the button's bottom-left corner, converted to screen coordinates.
    FDropdownMenu->Popup(mapToGlobal(QPoint(0, height())));
    return true;
}

void TEx3DButton::paintEvent(QPaintEvent*) {
    const int w = width();
    const int h = height();
    const bool enabled = isEnabled();
    const QColor light = themeColor(this, QPalette::Light);
    const QColor dark = themeColor(this, QPalette::Dark);
    const QColor fontColor = FontColor();

    QPainter p(this);
    p.setFont(font());
    // When transparent, WA_OpaquePaintEvent is off, so the parent's background shows through.
    if (!FTransparent)
        p.fillRect(rect(), Color());

    QRect caption = CaptionRect();
    // In design mode a raised edge is always drawn. A hot, enabled button draws over it, sunken
    // while pressed.
    if (FDesigning)
        drawEdge(p, rect(), Edge::Raised, light, dark);
    if (FHot && enabled)
        drawEdge(p, rect(), FPressed ? Edge::Sunken : Edge::Raised, light, dark);
    // The pressed look shifts the caption, arrow and enabled picture one pixel right and down.
    if (FPressed)
        caption.translate(1, 1);

    if (enabled)
        drawText(p, caption, FCaption, fontColor);
    else
        drawDisabledText(p, caption, FCaption, light, dark);

    if (FDropdownSymbol) {
        const int shift = FPressed ? 1 : 0;
        drawDropdownArrow(p, w - DropdownRoom() + shift, (h - 4) / 2 + shift, fontColor, enabled,
                          light, dark);
    }

    // The picture is drawn after the caption, so it lies over any caption text it overlaps.
    if (HasPicture()) {
        const QPixmap picture = FImages->pixmap(FImageIndex);
        const QPoint pos = PicturePos();
        if (!enabled)
            p.drawPixmap(pos, blended(picture, themeColor(this, QPalette::Highlight)));
        else
            p.drawPixmap(FPressed ? pos + QPoint(1, 1) : pos, picture);
    }

    if (hasFocus()) {
        // Inside the raised edge, so that hovering does not hide it.
        p.setPen(QPen(fontColor, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // On a 96x22 button the dotted outline spans x 2..93 and y 2..19, two pixels inside each
        // side.
        p.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void TEx3DButton::setTakesFocus(bool value) {
    // Focus comes only from Tab, never from a click.
    setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus);
}

void TEx3DButton::click() {
    if (isEnabled())
        Q_EMIT clicked();
}

void TEx3DButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Auto-repeat presses are ignored, so holding Space does not press again. repaint shows the
    // pressed look at once.
    if (!event->isAutoRepeat() && isEnabled()) {
        FSpaceDown = true;
        FPressed = true;
        repaint();
    }
}

void TEx3DButton::keyReleaseEvent(QKeyEvent* event) {
    // A release clicks only when this button saw the press, tracked by FSpaceDown.
    if (event->key() != Qt::Key_Space || event->isAutoRepeat() || !FSpaceDown) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    FSpaceDown = false;
    FPressed = false;
    repaint();
    click();
}

void TEx3DButton::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TEx3DButton::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // Space let go elsewhere does not click.
    if (FSpaceDown) {
        FSpaceDown = false;
        FPressed = false;
    }
    update();
}

void TEx3DButton::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    if (!FHot) {
        FHot = true;
        repaint();
    }
}

void TEx3DButton::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (FHot) {
        FHot = false;
        repaint();
    }
}

bool TEx3DButton::insideForPress(const QPoint& pos) const {
    // This also counts the row just below the button (y == height), while a click needs
    // rect().contains. On a 22 px button, a release at y 22 therefore un-presses without clicking.
    return pos.x() >= 0 && pos.x() < width() && pos.y() >= 0 && pos.y() <= height();
}

void TEx3DButton::leftDown() {
    // Capture is set even when disabled or already pressed by Space, so later moves and the
    // release are tracked.
    FCaptured = true;
    if (!isEnabled() || FPressed)
        return;
    FPressed = true;
    repaint();
    // With a menu, the press opens it instead of waiting for release. If DropDown shows it, the
    // pending click is disarmed. The button then drops its hot and pressed look.
    if (FDropdownMenu) {
        DropDown();
        FHot = false;
        FPressed = false;
        repaint();
    }
}

void TEx3DButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        FClickArmed = true;
        leftDown();
    }
}

void TEx3DButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click arrives here (on some platforms
    // right after a plain press event): it shows the pressed look but must
    // not fire a second click on its release.
    if (event->button() == Qt::LeftButton) {
        FClickArmed = false;
        leftDown();
    }
}

void TEx3DButton::mouseMoveEvent(QMouseEvent* event) {
    // Moves count only during a press of this button. The pressed look then follows whether the
    // pointer is over it.
    if (!FCaptured)
        return;
    const bool inside = insideForPress(event->position().toPoint());
    if (inside != FPressed) {
        FPressed = inside;
        repaint();
    }
}

void TEx3DButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    FCaptured = false;
    // The click comes first, while the button still looks pressed.
    if (FClickArmed) {
        FClickArmed = false;
        if (rect().contains(pos)) {
            // A slot connected to clicked may delete the button, so the guard stops the method
            // from touching it afterwards.
            const QPointer<TEx3DButton> self(this);
            Q_EMIT clicked();
            if (!self)
                return;
        }
    }
    // Outside, the last move has already cleared the pressed look.
    if (insideForPress(pos)) {
        FPressed = false;
        repaint();
    }
}
