// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// TTablePanel: one framed column of single-line rows. A grammar table is a row
// of these placed side by side; a header strip is a one-row panel of its own.
// The control only displays: no mouse or keyboard behaviour, no signals.

#include <QColor>
#include <QStringList>
#include <QWidget>

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TAlignment FAlignment = taLeftJustify;
    QColor FFrameColor;
    int FFrameLineWidth = 1;
    int FFrameOutlineWidth = 1;
    QStringList FRows;
    int FRowsCount = 4;
    int FTextMargin = 5;
    QColor FColor;
    QColor FTopColor;
};
