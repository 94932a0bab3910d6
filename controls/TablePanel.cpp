// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "TablePanel.h"

#include "GdiLines.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <QHash>

#include <algorithm>

namespace {

// The letters that reach highest and lowest in the fonts of the pages: the
// accented capitals of Czech (the ring of Ů, the carons, the acutes) and the
// descenders and brackets.
const QString& extremeLetters() {
    static const QString letters = QStringLiteral(u"ŮŽŘČŠĎŤŇĚÁÉÍÓÚÝbdfhklt|()[]gjpqy");
    return letters;
}

// How far above (negative) and below the baseline the font's ink goes, as
// its glyphs are rendered; measured once a font.
struct InkExtent {
    int top = 0;
    int bottom = 0;
};

InkExtent fontInk(const QFont& font, const QFontMetrics& metrics) {
    static QHash<QString, InkExtent> measured;
    const QString key = font.key();
    auto found = measured.constFind(key);
    if (found == measured.constEnd()) {
        const QRect ink = metrics.tightBoundingRect(extremeLetters());
        found = measured.insert(key, {ink.top(), ink.bottom()});
    }
    return *found;
}

// A column of rows read as a list of texts. The rows may change in place
// (Rows() hands out the list), so the texts are read when asked for.
class TablePanelAccessible : public QAccessibleWidget {
public:
    explicit TablePanelAccessible(TTablePanel* panel)
        : QAccessibleWidget(panel, QAccessible::List) {}

    QString text(QAccessible::Text t) const override {
        const auto* panel = static_cast<const TTablePanel*>(widget());
        switch (t) {
        case QAccessible::Name:
            if (!panel->accessibleName().isEmpty())
                return panel->accessibleName();
            return panel->Rows().isEmpty() ? QString() : panel->Rows().first().trimmed();
        case QAccessible::Description:
            if (!panel->accessibleDescription().isEmpty())
                return panel->accessibleDescription();
            return panel->RowsText();
        case QAccessible::Value:
            return panel->RowsText();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* tablePanelAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TTablePanel") && object && object->isWidgetType())
        return new TablePanelAccessible(static_cast<TTablePanel*>(object));
    return nullptr;
}

void installTablePanelAccessibleFactory() {
    QAccessible::installFactory(tablePanelAccessibleFactory);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installTablePanelAccessibleFactory)

QString TTablePanel::RowsText() const {
    QStringList shown = FRows.mid(0, std::max(FRowsCount, 0));
    for (QString& row : shown)
        row = row.trimmed();
    while (!shown.isEmpty() && shown.last().isEmpty())
        shown.removeLast();
    return shown.join(QLatin1Char('\n'));
}

TTablePanel::TTablePanel(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted by paintEvent (the background first), so Qt need
    // not erase it; a page holds hundreds of these, so no native window and
    // no layout either.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(80, 81);
    FFrameColor = QColor(Qt::black);
    FColor = palette().color(QPalette::Active, QPalette::Base);
    FTopColor = FColor;
}

void TTablePanel::setAlignment(TAlignment value) {
    FAlignment = value;
    update();
}

void TTablePanel::setFrameColor(const QColor& value) {
    FFrameColor = value;
    update();
}

void TTablePanel::setFrameLineWidth(int value) {
    FFrameLineWidth = value;
    update();
}

void TTablePanel::setFrameOutlineWidth(int value) {
    FFrameOutlineWidth = value;
    update();
}

void TTablePanel::setRows(const QStringList& value) {
    FRows = value;
    update();
}

void TTablePanel::setRowsCount(int value) {
    FRowsCount = value;
    update();
}

void TTablePanel::setTopColor(const QColor& value) {
    FTopColor = value;
    update();
}

void TTablePanel::setColor(const QColor& value) {
    FColor = value;
    update();
}

QColor TTablePanel::FontColor() const {
    return palette().color(QPalette::Active, QPalette::WindowText);
}

void TTablePanel::setFontColor(const QColor& value) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, value);
    setPalette(pal);
}

int TTablePanel::rowPitch() const {
    return FRowsCount > 0 ? height() / FRowsCount : 0;
}

QRect TTablePanel::RowInside(int row) const {
    const int r = rowPitch();
    if (row < 0 || row >= FRowsCount || r <= 0)
        return QRect();
    const int outline = std::max(FFrameOutlineWidth, 0);
    int top = row * r + std::max(FFrameLineWidth, 0);
    int bottom = (row + 1) * r - 1; // the next row's line starts below
    top = std::max(top, outline);
    bottom = std::min(bottom, height() - 1 - std::max(outline, FCoveredBottom));
    return QRect(QPoint(outline, top), QPoint(width() - 1 - outline, bottom));
}

TTablePanel::RowPlacement TTablePanel::placeRow(int row) const {
    QFont rowFont = font();
    QFontMetrics metrics(rowFont);
    const QRect inside = RowInside(row);
    if (inside.isEmpty()) {
        // No room at all: the font's box centred in the row.
        const int r = rowPitch();
        return {rowFont, row * r + (r - metrics.height()) / 2 + metrics.ascent()};
    }
    const InkExtent extent = fontInk(rowFont, metrics);
    const int inkHeight = extent.bottom - extent.top + 1;
    const int centred = inside.top() + (inside.height() - inkHeight) / 2 - extent.top;
    if (inkHeight <= inside.height())
        return {rowFont, centred};
    // Too low a row for the whole font: the row's own letters decide, a
    // pixel or two smaller when even they are too tall.
    const QString text = FRows.value(row);
    QRect ink = metrics.tightBoundingRect(text);
    const int pixels = rowFont.pixelSize();
    const int smallest = std::max(1, pixels - kMostShrunk);
    for (int smaller = pixels - 1; pixels > 0 && ink.height() > inside.height() && smaller >= smallest;
         --smaller) {
        rowFont.setPixelSize(smaller);
        metrics = QFontMetrics(rowFont);
        ink = metrics.tightBoundingRect(text);
    }
    if (ink.isEmpty())
        return {rowFont, centred};
    // Its own ink centred, so that it keeps clear of both lines (a panel
    // laid over the next row's line may take a pixel more at a zoom).
    int baseline = inside.top() + (inside.height() - ink.height()) / 2 - ink.top();
    if (baseline + ink.top() < inside.top())
        baseline = inside.top() - ink.top();
    return {rowFont, baseline};
}

int TTablePanel::RowBaseline(int row) const {
    return placeRow(row).baseline;
}

QFont TTablePanel::RowFont(int row) const {
    return placeRow(row).font;
}

int TTablePanel::rowLeft(const QFontMetrics& metrics, const QString& text) const {
    // Measuring lays the text out once more, so only where it moves it.
    if (FAlignment == taRightJustify)
        return width() - metrics.horizontalAdvance(text) - FTextMargin;
    if (FAlignment == taCenter)
        return (width() - metrics.horizontalAdvance(text)) / 2;
    return FTextMargin;
}

QRect TTablePanel::RowInk(int row) const {
    const QString text = FRows.value(row);
    if (row < 0 || row >= FRowsCount || text.trimmed().isEmpty())
        return QRect();
    const RowPlacement place = placeRow(row);
    const QFontMetrics metrics(place.font);
    return metrics.tightBoundingRect(text).translated(rowLeft(metrics, text), place.baseline);
}

void TTablePanel::paintEvent(QPaintEvent* event) {
    const int w = width();
    const int h = height();
    const int n = FRowsCount;

    QPainter p(this);
    p.fillRect(rect(), FColor);

    if (n > 0) {
        const int r = h / n;
        // The band stops one column short of the right edge, like the lines.
        if (w - 1 > 0 && r > 0)
            p.fillRect(0, 0, w - 1, r, FTopColor);

        p.setFont(font());
        p.setPen(FontColor());
        const QFontMetrics fm = p.fontMetrics();
        const int lastRow = std::min<qsizetype>(n, FRows.size());
        const QRect dirty = event->rect();
        // A row's letters stay inside it, between its lines: only the rows
        // whose inside the dirty part reaches are drawn (a page printed in
        // parts then holds no text of a row beyond its part).
        const int firstRow = r > 0 ? std::max(0, dirty.top() / r - 1) : 0;
        const int endRow = r > 0 ? std::min(lastRow, dirty.bottom() / r + 2) : lastRow;
        for (int i = firstRow; i < endRow; ++i) {
            const QString& text = FRows.at(i);
            if (text.isEmpty())
                continue;
            if (r > 0) {
                const QRect inside = RowInside(i);
                if (inside.isEmpty() || inside.bottom() < dirty.top() || inside.top() > dirty.bottom())
                    continue;
            }
            const RowPlacement place = placeRow(i);
            if (place.font == font()) {
                p.drawText(QPoint(rowLeft(fm, text), place.baseline), text);
            } else {
                p.setFont(place.font);
                p.drawText(QPoint(rowLeft(QFontMetrics(place.font), text), place.baseline), text);
                p.setFont(font());
            }
        }

        // Only the boundaries whose lines reach the dirty rectangle: a tall
        // column is mostly scrolled out of view.
        int firstK = 0;
        int lastK = n;
        if (r > 0) {
            firstK = std::max(0, (dirty.top() - FFrameLineWidth + 1) / r);
            lastK = std::min(n, dirty.bottom() / r);
        } else {
            lastK = 0; // every boundary lies on line 0
        }
        for (int k = firstK; k <= lastK; ++k)
            for (int j = 0; j < FFrameLineWidth; ++j)
                gdi::lineTo(p, FFrameColor, QPoint(0, k * r + j), QPoint(w - 1, k * r + j));
    }

    for (int j = 0; j < FFrameOutlineWidth; ++j) {
        const QPoint corners[] = {{j, j}, {w - 1 - j, j}, {w - 1 - j, h - 1 - j}, {j, h - 1 - j}};
        for (int c = 0; c < 4; ++c)
            gdi::lineTo(p, FFrameColor, corners[c], corners[(c + 1) % 4]);
    }
}
