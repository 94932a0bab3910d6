// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "Sheet.h"

#include "ElementWidgets.h"
#include "LinkPanel.h"
#include "Looks.h"
#include "Pictures.h"
#include "SheetSurface.h"
#include "TablePanel.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

Sheet::Sheet(const PageModel& page, QWidget* parent) : QScrollArea(parent) {
    setUpFrame(page.sheet);
    build(page);
}

Sheet::Sheet(const QString& name, const QString& pageCode, bool border, PageSource source,
             QWidget* parent)
    : QScrollArea(parent), source_(std::move(source)) {
    setUpFrame(name);
    if (!border)
        setFrameShape(QFrame::NoFrame);
    pageCode_ = pageCode;
}

void Sheet::ensureBuilt() const {
    if (source_)
        const_cast<Sheet*>(this)->buildNow();
}

void Sheet::buildNow() {
    // Cleared first: whatever runs on built() may ask the sheet again.
    const PageSource source = std::move(source_);
    source_ = nullptr;
    const PageModel* page = source();
    if (page)
        build(*page);
    // build() measured only the children already counted as shown.
    if (showNewChildren() || !page)
        updateExtent();
    emit built();
    if (showNewChildren())
        updateExtent();
}

bool Sheet::showNewChildren() {
    // Children made under a content widget already on screen are not shown
    // by Qt (nor counted in the extent); show them as showing the sheet would.
    if (!surface_->isVisible())
        return false;
    bool shown = false;
    for (QObject* child : surface_->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && w->isHidden() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            w->show();
            shown = true;
        }
    }
    return shown;
}

void Sheet::whenBuilt(QObject* context, std::function<void()> f) {
    if (isBuilt())
        f();
    else
        connect(this, &Sheet::built, context, std::move(f), Qt::SingleShotConnection);
}

void Sheet::showEvent(QShowEvent* event) {
    ensureBuilt();
    QScrollArea::showEvent(event);
}

void Sheet::build(const PageModel& page) {
    if (!page.border)
        setFrameShape(QFrame::NoFrame);
    pageCode_ = page.code;
    declaredExtent_ = QSize(page.width, page.height);
    const QPalette palette = QApplication::palette();
    entries_.reserve(page.elements.size());
    // Window elements are created in list order, so a later one lies above an
    // earlier one; painted ones go below all of them whatever their place.
    for (const PageElement& e : page.elements) {
        const ElementStyle style = resolveStyle(e, palette);
        Entry entry{e.kind, e.name, e.look, -1, nullptr};
        switch (e.kind) {
        case ElementKind::Label: {
            PaintedItem item;
            item.text = e.texts.value(0);
            item.font = lookFont(style.fontSpec);
            item.rect = QRect(QPoint(e.left, e.top), SheetSurface::labelSize(item.text, item.font));
            item.textColor = style.text;
            item.background = style.background;
            item.transparent = style.transparent;
            entry.item = surface_->addItem(item);
            break;
        }
        case ElementKind::Picture: {
            PaintedItem item;
            item.isPicture = true;
            item.pixmap = contentPicture(e.look);
            const QSize size = item.pixmap.isNull() ? QSize(e.width, e.height) : item.pixmap.size();
            item.rect = QRect(QPoint(e.left, e.top), size);
            entry.item = surface_->addItem(item);
            break;
        }
        case ElementKind::Panel:
            entry.widget = createTablePanel(e, style, surface_);
            break;
        case ElementKind::Memo:
            entry.widget = createMemo(e, style, surface_);
            break;
        case ElementKind::Link: {
            LinkPanel* link = createLinkPanel(e, style, surface_);
            connect(link, &LinkPanel::clicked, this, [this, link] { emit linkClicked(link); });
            entry.widget = link;
            break;
        }
        }
        entries_.append(entry);
    }
    updateExtent();
}

void Sheet::setUpFrame(const QString& name) {
    setObjectName(name);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setWidgetResizable(false);
    setBackgroundRole(QPalette::Button);
    surface_ = new SheetSurface;
    surface_->setObjectName(name + QStringLiteral("Content"));
    setWidget(surface_);
}

QSize Sheet::extent() const {
    ensureBuilt();
    return widget()->size();
}

void Sheet::setExtent(QSize extent) {
    widget()->setFixedSize(extent);
}

void Sheet::updateExtent() {
    ensureBuilt();
    int right = 0;
    int bottom = 0;
    auto take = [&](const QRect& r) {
        right = qMax(right, r.x() + r.width());
        bottom = qMax(bottom, r.y() + r.height());
    };
    for (int i = 0; i < surface_->itemCount(); ++i)
        take(surface_->item(i).rect);
    for (QObject* child : surface_->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isHidden())
            take(w->geometry());
    }
    setExtent(QSize(right, bottom));
}

void Sheet::setPosition(int horizontal, int vertical) {
    ensureBuilt();
    horizontalScrollBar()->setValue(horizontal);
    verticalScrollBar()->setValue(vertical);
}

int Sheet::horizontalPosition() const {
    return horizontalScrollBar()->value();
}

int Sheet::verticalPosition() const {
    return verticalScrollBar()->value();
}

void Sheet::setLabelCaption(const QString& name, const QString& text) {
    ensureBuilt();
    for (const Entry& entry : entries_) {
        if (entry.kind == ElementKind::Label && entry.name == name && !name.isEmpty()) {
            surface_->setItemText(entry.item, text);
            updateExtent();
            return;
        }
    }
}

QString Sheet::labelCaption(const QString& name) const {
    ensureBuilt();
    for (const Entry& entry : entries_)
        if (entry.kind == ElementKind::Label && entry.name == name && !name.isEmpty())
            return surface_->item(entry.item).text;
    return QString();
}

QRect Sheet::labelRect(const QString& name) const {
    ensureBuilt();
    for (const Entry& entry : entries_)
        if (entry.kind == ElementKind::Label && entry.name == name && !name.isEmpty())
            return surface_->item(entry.item).rect;
    return QRect();
}

QVector<SheetElementInfo> Sheet::elements() const {
    ensureBuilt();
    QVector<SheetElementInfo> list;
    list.reserve(entries_.size());
    for (int i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        SheetElementInfo info;
        info.index = i;
        info.kind = entry.kind;
        info.name = entry.name;
        info.look = entry.look;
        info.widget = entry.widget;
        if (entry.item >= 0) {
            const PaintedItem& item = surface_->item(entry.item);
            info.rect = item.rect;
            info.text = item.text;
        } else if (entry.widget) {
            info.rect = entry.widget->geometry();
            if (auto* panel = qobject_cast<TTablePanel*>(entry.widget))
                info.text = panel->Rows().value(0);
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(entry.widget))
                info.text = memo->document()->firstBlock().text();
            else if (auto* link = qobject_cast<LinkPanel*>(entry.widget))
                info.text = link->text();
        }
        list.append(info);
    }
    return list;
}
