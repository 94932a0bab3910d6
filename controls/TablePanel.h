// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// TTablePanel: one framed column of single-line rows. A grammar table is a row
// of these placed side by side; a header strip is a one-row panel of its own.
// The control only displays: no mouse or keyboard behaviour, no signals.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QStringList>
#include <QWidget>

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class QFontMetrics;

class TTablePanel : public QWidget {
    Q_OBJECT
public:
    explicit TTablePanel(QWidget* parent = nullptr);

    TAlignment Alignment() const { return FAlignment; }
    void setAlignment(TAlignment value);

    QColor FrameColor() const { return FFrameColor; }
    void setFrameColor(const QColor& value);

    int FrameLineWidth() const { return FFrameLineWidth; }
    void setFrameLineWidth(int value);

    int FrameOutlineWidth() const { return FFrameOutlineWidth; }
    void setFrameOutlineWidth(int value);

    // The control's own row list, handed out for in-place change; a change
    // shows at the next repaint. setRows copies the given list and repaints.
    QStringList& Rows() { return FRows; }
    const QStringList& Rows() const { return FRows; }
    void setRows(const QStringList& value);

    int RowsCount() const { return FRowsCount; }
    void setRowsCount(int value);

    QColor TopColor() const { return FTopColor; }
    void setTopColor(const QColor& value);

    // Fill of every row but the first (the background).
    QColor Color() const { return FColor; }
    void setColor(const QColor& value);

    int TextMargin() const { return FTextMargin; }

    // Colour of the row texts: the palette's window text, inherited from the
    // parent like the font unless set here.
    QColor FontColor() const;
    void setFontColor(const QColor& value);

    // The rows as a screen reader reads them: the shown strings (at most
    // RowsCount) one a line, blank rows at the end left out. The panel's
    // accessible object gives this as its value and, unless a description
    // is set, as its description; its name is the accessible name or else
    // the first row.
    QString RowsText() const;

    // How many pixel rows at the bottom a control laid over this one hides
    // (a table under it drawing its top line there); 0 when none. The last
    // row keeps its letters above them. Changes show at the next repaint.
    int CoveredBottom() const { return FCoveredBottom; }
    void setCoveredBottom(int rows) { FCoveredBottom = rows; }

    // The part of a row (from 0) inside its frame lines and the outline, in
    // the panel's pixels: where the row's text may put ink without a line
    // painted over it. Empty when the row has no pixel of its own.
    QRect RowInside(int row) const;
    // The y of a row's baseline. The ink of the font's tallest accented
    // capitals and deepest descenders is centred inside the row, so that
    // every row of a table shares one baseline; where that ink is taller
    // than the row, the row's own ink (in RowFont) is centred instead; if
    // even that is too tall, its top wins: a cut descender still reads, a
    // cut caron turns Ž into Z.
    int RowBaseline(int row) const;
    // The font a row's text is painted in: the panel's own, or one or two
    // pixels smaller where the row's letters would not fit between its
    // lines at the panel's size (a row too low for its font, as a zoom can
    // make it). A cut caron would read as another letter.
    QFont RowFont(int row) const;
    // The ink of a row's text as painted, in the panel's pixels (the text's
    // tight bounding box placed at its baseline and alignment).
    QRect RowInk(int row) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kMostShrunk = 2; // pixels a row's font may lose to fit
    struct RowPlacement {
        QFont font;
        int baseline = 0;
    };
    RowPlacement placeRow(int row) const;
    int rowPitch() const;
    int rowLeft(const QFontMetrics& metrics, const QString& text) const;

    TAlignment FAlignment = taLeftJustify;
    QColor FFrameColor;
    int FFrameLineWidth = 1;
    int FFrameOutlineWidth = 1;
    QStringList FRows;
    int FRowsCount = 4;
    int FTextMargin = 5;
    int FCoveredBottom = 0;
    QColor FColor;
    QColor FTopColor;
};
