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

// Shows the whole text of the row under the pointer when the column cuts it.
class CutCellTips : public QObject {
public:
    explicit CutCellTips(TTablePanel* panel) : QObject(panel), panel_(panel) {
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != panel_ || event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        const auto* help = static_cast<QHelpEvent*>(event);
        const int rows = panel_->RowsCount();
        const int pitch = rows > 0 ? panel_->height() / rows : 0;
        const int row = pitch > 0 ? help->pos().y() / pitch : -1;
        const QString text = row >= 0 ? panel_->Rows().value(row).trimmed() : QString();
        const int room = panel_->width() - 2 * panel_->TextMargin();
        if (!text.isEmpty() && QFontMetrics(panel_->font()).horizontalAdvance(text) > room)
            QToolTip::showText(help->globalPos(), text, panel_);
        else
            QToolTip::hideText();
        return true;
    }

private:
    TTablePanel* panel_;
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

void ShowCutCellsAsTooltips(Sheet* sheet53) {
    if (!sheet53)
        return;
    for (const char* name : kColumnPanels)
        if (auto* panel = qobject_cast<TTablePanel*>(elementWidget(sheet53, name)))
            new CutCellTips(panel);
}
