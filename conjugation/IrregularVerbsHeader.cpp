// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "IrregularVerbsHeader.h"

#include "IrregularVerbsTable.h"
#include "Sheet.h"
#include "TablePanel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPointer>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The five data columns' sheet names, left to right.
const char* const kColumnPanels[kIrregularColumns] = {
    "TablePanelVerb1", "TablePanelVerb2", "TablePanelVerb3", "TablePanelVerb4", "TablePanelVerb5",
};

// Returns the first sheet element with that name, or nullptr.
QWidget* elementWidget(const Sheet* sheet, const char* name) {
    for (const SheetElementInfo& element : sheet->elements())
        if (element.name == QLatin1String(name))
            return element.widget;
    return nullptr;
}

// Shows the whole text of the row under the pointer when the column cuts
// it, and what the window tells of the row.
class CutCellTips : public QObject {
public:
    // As a child of the panel, the filter is deleted together with it.
    CutCellTips(TTablePanel* panel, std::function<QString(int row)> rowTip)
        : QObject(panel), panel_(panel), rowTip_(std::move(rowTip)) {
        panel->installEventFilter(this);
    }

protected:
    // Handles only tooltip events on its own panel and returns true for them, so the panel shows
    // no other tooltip. The cell text is listed when its width exceeds the panel's width less both
    // text margins.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != panel_ || event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        const auto* help = static_cast<QHelpEvent*>(event);
        const int row = IrregularRowAt(panel_, help->pos());
        QStringList lines;
        const QString text = row >= 0 ? panel_->Rows().value(row).trimmed() : QString();
        const int room = panel_->width() - 2 * panel_->TextMargin();
        if (!text.isEmpty() && QFontMetrics(panel_->font()).horizontalAdvance(text) > room)
            lines.append(text);
        if (row >= 0 && rowTip_)
            lines.append(rowTip_(row));
        // Drops empty entries, such as an empty row tip, so that nothing left shows no tooltip.
        lines.removeAll(QString());
        if (lines.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), lines.join(QLatin1Char('\n')), panel_);
        return true;
    }

private:
    TTablePanel* panel_;
    std::function<QString(int row)> rowTip_;
};

} // namespace

// Records each header panel's top in sheet coordinates once. On every scroll or zoom, each panel
// moves to the larger of that top converted to content pixels and the scroll value. Example: a
// converted top of 40 with value 100 gives 100, and value 10 gives 40. raise() keeps the strip
// above the rows.
void KeepIrregularHeaderInView(Sheet* sheet53) {
    if (!sheet53)
        return;
    struct Strip {
        QPointer<QWidget> panel;
        int top;
    };
    // Shared so that both connected lambdas use one list; QPointer skips panels already deleted.
    auto strips = std::make_shared<std::vector<Strip>>();
    for (const char* name : kIrregularHeaderPanels)
        if (QWidget* panel = elementWidget(sheet53, name))
            strips->push_back({panel, sheet53->elementGeometry(panel).top()});
    if (strips->empty())
        return;
    QScrollBar* bar = sheet53->verticalScrollBar();
    // In the content widget's pixels: the strip's top at the zoom shown.
    const auto keep = [strips, sheet53](int value) {
        for (const Strip& s : *strips) {
            if (!s.panel)
                continue;
            const int top = sheet53->toContent(QRect(0, s.top, 1, 1)).top();
            s.panel->move(s.panel->x(), std::max(top, value));
            s.panel->raise();
        }
    };
    // With sheet53 as context, both connections end when the sheet is destroyed.
    QObject::connect(bar, &QScrollBar::valueChanged, sheet53, keep);
    QObject::connect(sheet53, &Sheet::zoomChanged, sheet53, [keep, bar] { keep(bar->value()); });
}

// Columns the sheet lacks are skipped, so the vector may hold fewer than five.
QVector<QWidget*> IrregularColumns(const Sheet* sheet53) {
    QVector<QWidget*> columns;
    if (!sheet53)
        return columns;
    for (const char* name : kColumnPanels)
        if (QWidget* panel = elementWidget(sheet53, name))
            columns.append(panel);
    return columns;
}

// One filter for each column found, each with its own copy of rowTip.
void ShowCutCellsAsTooltips(Sheet* sheet53, std::function<QString(int row)> rowTip) {
    if (!sheet53)
        return;
    for (const char* name : kColumnPanels)
        if (auto* panel = qobject_cast<TTablePanel*>(elementWidget(sheet53, name)))
            new CutCellTips(panel, rowTip);
}

// Example: a height of 300 with 20 rows gives 15. The result is at least 1, and without a panel or
// rows it falls back to kIrregularRowPitch.
int IrregularRowPitch(const QWidget* column) {
    // As the panel paints its rows: its height shared out among them.
    const auto* panel = qobject_cast<const TTablePanel*>(column);
    const int rows = panel ? panel->RowsCount() : 0;
    return rows > 0 ? std::max(column->height() / rows, 1) : kIrregularRowPitch;
}

// Gives -1 for a target that is not one of the five columns, a point above the top, or a point
// past the last row. Example: y 47 with pitch 15 gives row 3.
int IrregularRowAt(const QWidget* target, QPoint pos) {
    const auto* panel = qobject_cast<const TTablePanel*>(target);
    if (!panel || pos.y() < 0 ||
        std::none_of(std::begin(kColumnPanels), std::end(kColumnPanels),
                     [panel](const char* name) { return panel->objectName() == QLatin1String(name); }))
        return -1;
    const int row = pos.y() / IrregularRowPitch(panel);
    return row < panel->RowsCount() ? row : -1;
}
