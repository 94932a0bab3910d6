// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// TEx3DButton: a flat image button. At rest it shows its picture and caption
// with no border; under the pointer a one-pixel raised edge frames it; while
// the left button holds it, the edge turns sunken and the content moves one
// pixel right and down. It can show a small downward arrow and open a popup
// menu below itself.

#include "ImageList.h"
#include "PopupMenu.h"

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class TEx3DButton : public QWidget {
    Q_OBJECT
public:
    explicit TEx3DButton(QWidget* parent = nullptr);

    QString Caption() const { return FCaption; }
    void setCaption(const QString& value);

    TImageList* Images() const { return FImages; }
    void setImages(TImageList* value);

    int ImageIndex() const { return FImageIndex; }
    void setImageIndex(int value);

    TPopupMenu* DropdownMenu() const { return FDropdownMenu; }
    void setDropdownMenu(TPopupMenu* value);

    bool DropdownSymbol() const { return FDropdownSymbol; }
    void setDropdownSymbol(bool value);

    bool Wrap() const { return FWrap; }
    void setWrap(bool value);

    bool Transparent() const { return FTransparent; }
    void setTransparent(bool value);

    int Space() const { return FSpace; }
    void setSpace(int value);

    // Background colour. Until a colour is set, the button follows its
    // parent's background (ParentColor); without a parent, the window colour.
    QColor Color() const;
    void setColor(const QColor& value);
    bool ParentColor() const { return FParentColor; }
    void setParentColor(bool value);

    // Caption and arrow colour: the palette's window text.
    QColor FontColor() const;
    void setFontColor(const QColor& value);

    int Tag() const { return FTag; }
    void setTag(int value) { FTag = value; }

    // The design look (a raised edge in every state); a designing button
    // opens no menu.
    bool Designing() const { return FDesigning; }
    void setDesigning(bool value);

    bool Hot() const { return FHot; }
    bool Pressed() const { return FPressed; }

    // Whether a picture is drawn: an image list is set and ImageIndex is
    // below its count.
    bool HasPicture() const;
    // Room kept for the arrow at the right end: 2 * Space + 7, or 0.
    int DropdownRoom() const;
    // The caption's rectangle at rest (before the pressed offset), with the
    // right and bottom edges exclusive like a canvas rectangle.
    QRect CaptionRect() const;
    // Top-left corner of the picture at rest.
    QPoint PicturePos() const;

    // Whether Tab stops on the button (off by default, as the image buttons
    // of a strip stay out of the tab chain). With the focus, a dotted frame
    // shows inside the button and Space presses it.
    bool TakesFocus() const { return focusPolicy() != Qt::NoFocus; }
    void setTakesFocus(bool value);

    // Acts as a click with the mouse: the caller's mnemonic or shortcut.
    void click();

    // Opens the dropdown menu under the button; false when designing, when
    // there is no menu or when the menu does not pop up automatically.
    bool DropDown();

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void leftDown();
    // The capture test: one line below the button still counts as inside.
    bool insideForPress(const QPoint& pos) const;

    QString FCaption;
    QPointer<TImageList> FImages;
    int FImageIndex = 0;
    bool FPressed = false;
    bool FHot = false;
    QPointer<TPopupMenu> FDropdownMenu;
    bool FDropdownSymbol = false;
    bool FWrap = false;
    bool FTransparent = false;
    int FSpace = 2;
    QColor FColor;
    bool FParentColor = true;
    int FTag = 0;
    bool FDesigning = false;
    // The left button went down on this button and is still held.
    bool FCaptured = false;
    // A release inside now fires clicked() (not after a double click).
    bool FClickArmed = false;
    // Space went down while the button had the focus.
    bool FSpaceDown = false;
};
