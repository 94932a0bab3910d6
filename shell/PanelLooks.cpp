// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "PanelLooks.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>

namespace {

// Rows exactly one icon high.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Keeps the style's width and fixes only the height, whatever the font is.
        return {QStyledItemDelegate::sizeHint(option, index).width(), kIconRowHeight};
    }
};

} // namespace

QFont ArialPx(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Arial"));
    // A size in pixels rather than points does not change with the screen's dots per inch.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QWidget* FixedPanel(const QString& name, QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    return panel;
}

void SetUpIconRows(QAbstractItemView* view) {
    view->setIconSize(QSize(16, 16));
    // The view is the delegate's parent, so the delegate is deleted with the view.
    view->setItemDelegate(new FixedRowDelegate(view));
    view->setFrameShape(QFrame::Box);
    view->setFrameShadow(QFrame::Plain);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The hand is set on the viewport only, so the frame and the scroll bars keep the usual
    // cursor.
    view->viewport()->setCursor(Qt::PointingHandCursor);
}
