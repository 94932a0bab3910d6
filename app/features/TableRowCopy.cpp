// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "TableRowCopy.h"

#include "PageZoom.h"
#include "PopupMenu.h"
#include "Sheet.h"
#include "TablePanel.h"
#include "core/TableText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Panels of one table stand edge to edge (their frames share a line).
constexpr int kTableGap = 3;

// The selected rows' band over the table: the highlight, see-through.
class SelectionMark : public QWidget {
public:
    // Transparent to mouse events, so presses and drags over the band still reach the panels
    // beneath, where the filter handles them. Hidden until showSelection has a selection to mark.
    explicit SelectionMark(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("TableSelection"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    // Fills the whole band with the active highlight colour at alpha 90 of 255, so the rows' text
    // shows through.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QColor fill = palette().color(QPalette::Active, QPalette::Highlight);
        fill.setAlpha(90);
        p.fillRect(rect(), fill);
    }
};

} // namespace

// Each table panel among the content's descendants at this moment gets click focus (so it takes
// keys after a click), the default context-menu policy (so ContextMenu events arrive) and this
// filter; panels added later are not watched. The band is re-placed on each zoom change, because
// it is measured from panel geometry that changes with the zoom.
TableRowCopy::TableRowCopy(Sheet* sheet) : QObject(sheet), sheet_(sheet) {
    setObjectName(QStringLiteral("TableRowCopy"));
    QWidget* content = sheet->content();
    for (TTablePanel* panel : content->findChildren<TTablePanel*>()) {
        panel->setFocusPolicy(Qt::ClickFocus);
        panel->setContextMenuPolicy(Qt::DefaultContextMenu);
        panel->installEventFilter(this);
    }
    mark_ = new SelectionMark(content);
    // Measured from the panels as they stand, at any zoom.
    Sheet::placesItself(mark_);
    connect(sheet, &Sheet::zoomChanged, this, [this] { showSelection(); });
    menu_ = new TPopupMenu(sheet);
    menu_->setObjectName(QStringLiteral("TableCopyMenu"));
    copyAction_ = menu_->addAction(QStringLiteral("Kopírovat"));
    copyAction_->setObjectName(QStringLiteral("CopyRows"));
    copyAction_->setShortcut(QKeySequence::Copy);
    copyAction_->setShortcutVisibleInContextMenu(true);
    connect(copyAction_, &QAction::triggered, this, [this] { copy(); });
}

// Gathers the direct siblings with the same top, height, row count and visibility, and sorts them
// by x. It then keeps only the run around the clicked panel in which each left edge is at most gap
// past the previous right edge. Example at gap 3: panels spanning x 0–99, 102–199 and 250–349 give
// the first two, since 102−99 = 3 but 250−199 = 51.
QVector<TTablePanel*> TableRowCopy::tableOf(TTablePanel* panel) const {
    QVector<TTablePanel*> same;
    for (TTablePanel* other : panel->parentWidget()->findChildren<TTablePanel*>(
             QString(), Qt::FindDirectChildrenOnly))
        if (other->y() == panel->y() && other->height() == panel->height() &&
            other->RowsCount() == panel->RowsCount() && other->isVisible() == panel->isVisible())
            same.append(other);
    std::sort(same.begin(), same.end(),
              [](const TTablePanel* a, const TTablePanel* b) { return a->x() < b->x(); });
    // Only the run of panels edge to edge around the clicked one (the gap
    // grows with the zoom).
    const int gap = ZoomedLength(kTableGap, sheet_->shownZoom());
    // The clicked panel passes every test against itself, so at is always a valid index.
    const qsizetype at = same.indexOf(panel);
    qsizetype first = at;
    qsizetype last = at;
    while (first > 0 && same[first]->x() - same[first - 1]->geometry().right() <= gap)
        --first;
    while (last + 1 < same.size() &&
           same[last + 1]->x() - same[last]->geometry().right() <= gap)
        ++last;
    return same.mid(first, last - first + 1);
}

// Rows are taken as equal in height: pitch is the height divided by the row count, at least 1.
// Example: height 200 with 10 rows gives pitch 20, so y 45 is row 2. A y above the top or past the
// bottom is clamped to row 0 or row 9. A panel with no rows counts as one row.
int TableRowCopy::rowAt(TTablePanel* panel, int y) const {
    const int rows = std::max(panel->RowsCount(), 1);
    const int pitch = std::max(panel->height() / rows, 1);
    return std::clamp(y / pitch, 0, rows - 1);
}

// The table is worked out again from the panel on each call, so a click in another table moves the
// selection there.
void TableRowCopy::select(TTablePanel* panel, int first, int last) {
    table_ = tableOf(panel);
    anchor_ = first;
    current_ = last;
    showSelection();
}

// anchor_ −1 means no selection. The band runs from the leftmost panel's left edge to the
// rightmost panel's right edge, over rows min..max at the left panel's pitch. Example: left panel
// at x 10, y 50, height 200, 10 rows; last right edge 309; anchor 4, current 2 give x 10, y 90,
// width 300, height 60. raise() keeps it above the panels.
void TableRowCopy::showSelection() {
    if (table_.isEmpty() || anchor_ < 0) {
        mark_->hide();
        return;
    }
    TTablePanel* left = table_.first();
    const int rows = std::max(left->RowsCount(), 1);
    const int pitch = left->height() / rows;
    const int first = std::min(anchor_, current_);
    const int last = std::max(anchor_, current_);
    const QRect band(left->x(), left->y() + first * pitch,
                     table_.last()->geometry().right() - left->x() + 1, (last - first + 1) * pitch);
    mark_->setGeometry(band);
    mark_->raise();
    mark_->show();
}

// Rows run from the smaller to the larger of anchor and current, so a selection extended upward is
// still given top to bottom. Each row's cells are gathered panel by panel from the left.
QVector<QStringList> TableRowCopy::selectedRows() const {
    QVector<QStringList> rows;
    if (table_.isEmpty() || anchor_ < 0)
        return rows;
    for (int r = std::min(anchor_, current_); r <= std::max(anchor_, current_); ++r) {
        QStringList cells;
        for (const TTablePanel* panel : table_)
            cells << panel->Rows().value(r);
        rows << cells;
    }
    return rows;
}

// Plain text and HTML go into one QMimeData, so the receiving program takes the form it
// understands. The clipboard takes ownership of data.
bool TableRowCopy::copy() const {
    const QVector<QStringList> rows = selectedRows();
    if (rows.isEmpty())
        return false;
    const TableForClipboard table = TableRowsForClipboard(rows);
    auto* data = new QMimeData;
    data->setText(table.text);
    data->setHtml(table.html);
    QApplication::clipboard()->setMimeData(data);
    return true;
}

// Presses and drags are never consumed, so the panel still gets them, for example to take the
// focus.
bool TableRowCopy::eventFilter(QObject* watched, QEvent* event) {
    auto* panel = qobject_cast<TTablePanel*>(watched);
    if (!panel)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool press = event->type() == QEvent::MouseButtonPress;
        if (press && mouse->button() != Qt::LeftButton)
            return false;
        if (!press && !(mouse->buttons() & Qt::LeftButton))
            return false;
        const int row = rowAt(panel, int(mouse->position().y()));
        // A plain left press starts a new one-row selection. Shift+press or a drag inside the
        // selected table moves only current_, keeping the anchor. Either of these over any other
        // panel starts afresh.
        if (press && !(mouse->modifiers() & Qt::ShiftModifier))
            select(panel, row, row);
        else if (!table_.isEmpty() && table_.contains(panel)) {
            current_ = row;
            showSelection();
        } else {
            select(panel, row, row);
        }
        return false;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning copy()'s result consumes Ctrl+C only when there was something to copy; with no
        // selection the key goes on to the panel.
        if (key->matches(QKeySequence::Copy))
            return copy();
        // Acts only with a selection, clamping to the left panel's rows. Without Shift the anchor
        // follows, collapsing the selection to one row. Example: anchor 3, current 5: Up gives
        // rows 4..4, Shift+Up gives 3..4.
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && anchor_ >= 0) {
            const int rows = std::max(table_.first()->RowsCount(), 1);
            current_ = std::clamp(current_ + (key->key() == Qt::Key_Up ? -1 : 1), 0, rows - 1);
            if (!(key->modifiers() & Qt::ShiftModifier))
                anchor_ = current_;
            showSelection();
            return true;
        }
        return false;
    }
    case QEvent::ShortcutOverride: {
        // Ctrl+C belongs to the selection while a panel has the focus.
        auto* key = static_cast<QKeyEvent*>(event);
        // An accepted override makes Qt deliver the keys as a KeyPress to the panel instead of
        // firing a window shortcut, so the KeyPress case receives them.
        if (key->matches(QKeySequence::Copy)) {
            key->accept();
            return true;
        }
        return false;
    }
    case QEvent::ContextMenu: {
        // After leaveContextMenuToPage the event passes through untouched.
        if (!ownMenu_)
            return false;
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        const int row = rowAt(panel, menuEvent->pos().y());
        const int first = std::min(anchor_, current_);
        const int last = std::max(anchor_, current_);
        // A right click inside the current selection keeps it, so several rows can be copied from
        // the menu. Anywhere else, the clicked row becomes the selection.
        if (!table_.contains(panel) || row < first || row > last)
            select(panel, row, row);
        // The entries added for the last click go; this click's come.
        for (QAction* action : menu_->actions()) {
            if (action == copyAction_)
                continue;
            menu_->removeAction(action);
            // Only actions the menu owns are deleted; those owned elsewhere are only taken off.
            if (action->parent() == menu_)
                action->deleteLater();
        }
        // If the menu then ends in a separator (as when the extension added nothing), it is
        // removed.
        if (extend_) {
            menu_->addSeparator();
            extend_(*menu_, panel, menuEvent->pos());
            QAction* last = menu_->actions().constLast();
            if (last->isSeparator()) {
                menu_->removeAction(last);
                last->deleteLater();
            }
        }
        // Consumed, so the panel shows no menu of its own as well.
        menu_->Popup(menuEvent->globalPos());
        return true;
    }
    default:
        return false;
    }
}
