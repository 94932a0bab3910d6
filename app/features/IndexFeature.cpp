// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "IndexFeature.h"

#include "AccessibleNames.h"
#include "FocusRing.h"
#include "Icon.h"
#include "ImageList.h"
#include "KeyboardAccess.h"
#include "Navigator.h"
#include "PanelLooks.h"
#include "WindowParts.h"
#include "core/IndexTable.h"

#include <QListWidget>
#include <QMainWindow>

namespace {
// A page's code and a position on it are stored under two separate roles of each item.
constexpr int kPageRole = Qt::UserRole + 2;
constexpr int kPositionRole = Qt::UserRole;
} // namespace

IndexFeature::IndexFeature(Navigator& navigator, const WindowParts& parts, int topic)
    : Feature(parts.window), navigator_(navigator), icons_(parts.icons), topic_(topic) {}

// Returns nullptr for other page kinds. The list flows top to bottom in columns 220 pixels wide,
// and Adjust rewraps the columns when the list is resized.
QWidget* IndexFeature::buildPage(const PageRecord& record, Sheet*) {
    if (record.kind != PageKind::Index)
        return nullptr;
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("IndexList"));
    list_->setViewMode(QListView::ListMode);
    list_->setFlow(QListView::TopToBottom);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setUniformItemSizes(true);
    list_->setGridSize(QSize(220, kIconRowHeight));
    list_->setIconSize(QSize(16, 16));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->viewport()->setCursor(Qt::PointingHandCursor);
    // A click and Enter both lead to entryChosen.
    connect(list_, &QListWidget::itemClicked, this, &IndexFeature::entryChosen);
    // Enter acts as a click; the ring shows where the focus is.
    new ActivateOnEnter(list_, [this] { entryChosen(); });
    new FocusRing(list_);
    NameIfUnnamed(list_, QString::fromUtf16(record.caption),
                  QStringLiteral("Abecední rejstřík; Enter nebo klepnutí ukáže místo"));
    fill();
    return list_;
}

void IndexFeature::fill() {
    // Repainting is held back while the entries are added and turned on again at the end.
    list_->setUpdatesEnabled(false);
    const QIcon icon = icons_->icon(Icon::Page);
    // The order of SortedIndexEntries is kept; the list does no sorting of its own.
    for (const IndexEntry& entry : SortedIndexEntries()) {
        auto* item = new QListWidgetItem(icon, entry.caption);
        item->setData(kPageRole, entry.pageCode);
        item->setData(kPositionRole, entry.positionCode);
        list_->addItem(item);
    }
    list_->setUpdatesEnabled(true);
}

void IndexFeature::entryChosen() {
    QListWidgetItem* item = list_->currentItem();
    // Nothing happens without a current, selected item, for example when Enter is pressed before
    // anything was picked.
    if (!item || !item->isSelected())
        return;
    const QString page = item->data(kPageRole).toString();
    // The position goes through text before the number is taken, so a value that is not a number
    // becomes 0.
    const int position = item->data(kPositionRole).toString().toInt();
    navigator_.showPlace({page, position});
}

void IndexFeature::showTopic(QListWidget&) {
    navigator_.showPlace({QLatin1String(PageCode::kIndex), std::nullopt});
    // The focus moves to the list after the page is shown, so the keyboard can pick an entry at
    // once.
    list_->setFocus();
}
