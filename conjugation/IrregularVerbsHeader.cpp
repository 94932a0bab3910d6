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

const char* const kColumnPanels[kIrregularColumns] = {
    "TablePanelVerb1", "TablePanelVerb2", "TablePanelVerb3", "TablePanelVerb4", "TablePanelVerb5",
};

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
    CutCellTips(TTablePanel* panel, std::function<QString(int row)> rowTip)
        : QObject(panel), panel_(panel), rowTip_(std::move(rowTip)) {
        panel->installEventFilter(this);
    }

protected:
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

void KeepIrregularHeaderInView(Sheet* sheet53) {
    if (!sheet53)
        return;
    struct Strip {
        QPointer<QWidget> panel;
        int top;
    };
    auto strips = std::make_shared<std::vector<Strip>>();
    for (const char* name : kIrregularHeaderPanels)
        if (QWidget* panel = elementWidget(sheet53, name))
            strips->push_back({panel, panel->y()});
    if (strips->empty())
        return;
    QScrollBar* bar = sheet53->verticalScrollBar();
    QObject::connect(bar, &QScrollBar::valueChanged, sheet53, [strips](int value) {
        for (const Strip& s : *strips) {
            if (!s.panel)
                continue;
            s.panel->move(s.panel->x(), std::max(s.top, value));
            s.panel->raise();
        }
    });
}

QVector<QWidget*> IrregularColumns(const Sheet* sheet53) {
    QVector<QWidget*> columns;
    if (!sheet53)
        return columns;
    for (const char* name : kColumnPanels)
        if (QWidget* panel = elementWidget(sheet53, name))
            columns.append(panel);
    return columns;
}

void ShowCutCellsAsTooltips(Sheet* sheet53, std::function<QString(int row)> rowTip) {
    if (!sheet53)
        return;
    for (const char* name : kColumnPanels)
        if (auto* panel = qobject_cast<TTablePanel*>(elementWidget(sheet53, name)))
            new CutCellTips(panel, rowTip);
}

int IrregularRowAt(const QWidget* target, QPoint pos) {
    const auto* panel = qobject_cast<const TTablePanel*>(target);
    if (!panel || pos.y() < 0 ||
        std::none_of(std::begin(kColumnPanels), std::end(kColumnPanels),
                     [panel](const char* name) { return panel->objectName() == QLatin1String(name); }))
        return -1;
    const int row = pos.y() / kIrregularRowPitch;
    return row < panel->RowsCount() ? row : -1;
}
