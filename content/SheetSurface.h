// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The content widget of a sheet: paints the windowless elements (labels and
// pictures) in list order below every child widget. An item's rect and font
// are its page values (100 %); at another zoom it is painted at its scaled
// place, a label in its font at the scaled pixel size.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QVector>
#include <QWidget>

struct PaintedItem {
    QRect rect;
    QString text; // labels
    QFont font;
    QColor textColor;
    QColor background;
    bool transparent = false;
    QPixmap pixmap; // pictures; null while a picture is not built in
    bool isPicture = false;
};

class SheetSurface : public QWidget {
    Q_OBJECT
public:
    explicit SheetSurface(QWidget* parent = nullptr);

    int addItem(const PaintedItem& item);
    const PaintedItem& item(int index) const { return items_[index]; }
    int itemCount() const { return int(items_.size()); }
    // Sets a label's text and sizes the label to it.
    void setItemText(int index, const QString& text);

    // A label's size in its font, as a label sizes itself.
    static QSize labelSize(const QString& text, const QFont& font);

    void setZoom(int percent);
    int zoom() const { return zoom_; }
    // Where an item stands on the widget at the zoom.
    QRect shownRect(int index) const { return shown_[index].rect; }
    // The font an item is painted in at the zoom.
    QFont shownFont(int index) const { return shown_[index].font; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Shown {
        QRect rect;
        QFont font;
    };
    Shown shownAtZoom(const PaintedItem& item) const;

    QVector<PaintedItem> items_;
    QVector<Shown> shown_; // parallel to items_
    int zoom_ = 100;
};
