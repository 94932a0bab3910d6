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

#include <algorithm>

namespace {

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
        const int th = fm.height();
        const int lastRow = std::min<qsizetype>(n, FRows.size());
        const QRect dirty = event->rect();
        for (int i = 0; i < lastRow; ++i) {
            const QString& text = FRows.at(i);
            if (text.isEmpty())
                continue;
            const int y = i * r + (r - th) / 2;
            if (y >= dirty.bottom() + 1 || y + th <= dirty.top())
                continue;
            // Measuring lays the text out once more, so only where it moves it.
            int x = FTextMargin;
            if (FAlignment == taRightJustify)
                x = w - fm.horizontalAdvance(text) - FTextMargin;
            else if (FAlignment == taCenter)
                x = (w - fm.horizontalAdvance(text)) / 2;
            p.drawText(QPoint(x, y + fm.ascent()), text);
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
