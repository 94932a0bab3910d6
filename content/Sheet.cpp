// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "Sheet.h"

#include "ElementWidgets.h"
#include "LinkPanel.h"
#include "Looks.h"
#include "PageZoom.h"
#include "Pictures.h"
#include "SheetSurface.h"
#include "TablePanel.h"

#include <QApplication>
#include <QChildEvent>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

namespace {

const char* const kPlacesItself = "sheetPlacesItself";

bool zoomPlaces(const QWidget* child) {
    return !child->isWindow() && !child->property(kPlacesItself).toBool();
}

// The children the zoom places: the content widget's own and those of its
// group boxes (placed by hand inside them). Every other widget lays out its
// own children (a memo's viewport, a field's clear button).
void collectPlaced(QWidget* parent, QVector<QWidget*>& out) {
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || !zoomPlaces(child))
            continue;
        out.append(child);
        if (qobject_cast<QGroupBox*>(child))
            collectPlaced(child, out);
    }
}

QFont zoomedFont(const QFont& font, int percent) {
    QFont zoomed = font;
    if (font.pixelSize() > 0)
        zoomed.setPixelSize(ZoomedFontPixels(font.pixelSize(), percent));
    else if (font.pointSizeF() > 0)
        zoomed.setPointSizeF(font.pointSizeF() * percent / 100.0);
    return zoomed;
}

// Panels share a frame line with the table under them by overlapping it by
// one pixel row; at a zoom the overlap can grow by a row. Each panel learns
// how many of its bottom rows a later child (drawn over it) hides, so that
// its last row keeps its letters clear of them.
constexpr int kSharedLineRows = 3; // a 1 px line at 200 %, and a row of rounding

void markCoveredBottoms(QWidget* surface) {
    // The page's own elements; not marks or fields laid over them later.
    QVector<QWidget*> children;
    for (QObject* object : surface->children()) {
        auto* w = qobject_cast<QWidget*>(object);
        const bool element = qobject_cast<TTablePanel*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                             qobject_cast<LinkPanel*>(w);
        if (element && !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)))
            children.append(w);
    }
    for (int i = 0; i < children.size(); ++i) {
        auto* panel = qobject_cast<TTablePanel*>(children[i]);
        if (!panel)
            continue;
        const QRect g = panel->geometry();
        const int bottom = g.top() + g.height();
        int covered = 0;
        for (int j = i + 1; j < children.size(); ++j) {
            const QRect o = children[j]->geometry();
            // A shared line: the later one starts on this one's last rows
            // and goes on below it.
            if (o.top() < bottom && bottom - o.top() <= kSharedLineRows &&
                o.top() + o.height() > bottom && o.left() < g.left() + g.width() &&
                o.left() + o.width() > g.left())
                covered = std::max(covered, bottom - o.top());
        }
        if (covered != panel->CoveredBottom()) {
            panel->setCoveredBottom(covered);
            panel->update();
        }
    }
}

} // namespace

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
    applyZoom();
    QScrollArea::showEvent(event);
}

void Sheet::setZoom(int percent) {
    zoom_ = percent;
    if (isVisible())
        applyZoom();
}

Sheet::PageValues* Sheet::pageValues(QWidget* child) {
    PageValues& values = pageValues_[child];
    // Taken once, while the child still stands at its page values; an entry
    // of a deleted child at the same address is taken anew.
    if (!values.widget) {
        values.widget = child;
        values.rect = child->geometry();
        values.font = child->font();
        values.ownFont = child->testAttribute(Qt::WA_SetFont);
    }
    return &values;
}

void Sheet::showChildAtZoom(const PageValues& values) const {
    QWidget* child = values.widget;
    child->setGeometry(ZoomedRect(values.rect, shownZoom_));
    if (values.ownFont)
        child->setFont(shownZoom_ == kNoZoom ? values.font : zoomedFont(values.font, shownZoom_));
}

void Sheet::applyZoom() {
    if (!isBuilt() || shownZoom_ == zoom_)
        return;
    const int horizontal = horizontalPosition();
    const int vertical = verticalPosition();
    for (auto it = pageValues_.begin(); it != pageValues_.end();)
        it = it->widget ? std::next(it) : pageValues_.erase(it);
    QVector<QWidget*> children;
    collectPlaced(surface_, children);
    for (QWidget* child : children)
        pageValues(child);
    const PageValues surfaceValues = *pageValues(surface_);

    surface_->setUpdatesEnabled(false);
    shownZoom_ = zoom_;
    surface_->setZoom(shownZoom_);
    // Children without a font of their own (most table panels) follow the
    // content widget's; at 100 % it inherits again, as it was built.
    if (shownZoom_ != kNoZoom)
        surface_->setFont(zoomedFont(surfaceValues.font, shownZoom_));
    else
        surface_->setFont(surfaceValues.ownFont ? surfaceValues.font : QFont());
    for (QWidget* child : children)
        showChildAtZoom(pageValues_[child]);
    markCoveredBottoms(surface_);
    updateExtent();
    surface_->setUpdatesEnabled(true);
    setPosition(horizontal, vertical);
    emit zoomChanged();
}

bool Sheet::eventFilter(QObject* watched, QEvent* event) {
    // A child added to a zoomed page (a found place's mark) was placed in
    // page pixels: it is scaled as it is first shown.
    if (watched == surface_ && event->type() == QEvent::ChildPolished &&
        shownZoom_ != kNoZoom) {
        auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
        if (child && zoomPlaces(child) && !pageValues_.value(child).widget)
            showChildAtZoom(*pageValues(child));
    }
    return QScrollArea::eventFilter(watched, event);
}

QRect Sheet::toContent(const QRect& pageRect) const {
    return ZoomedRect(pageRect, shownZoom_);
}

QRect Sheet::toPage(const QRect& contentRect) const {
    const int left = PageLength(contentRect.left(), shownZoom_);
    const int top = PageLength(contentRect.top(), shownZoom_);
    return QRect(left, top,
                 PageLength(contentRect.left() + contentRect.width(), shownZoom_) - left,
                 PageLength(contentRect.top() + contentRect.height(), shownZoom_) - top);
}

void Sheet::setElementGeometry(QWidget* element, const QRect& pageRect) {
    if (shownZoom_ == kNoZoom && !pageValues_.value(element).widget) {
        element->setGeometry(pageRect);
        return;
    }
    PageValues* values = pageValues(element);
    values->rect = pageRect;
    element->setGeometry(ZoomedRect(pageRect, shownZoom_));
}

QRect Sheet::elementGeometry(const QWidget* element) const {
    const PageValues values = pageValues_.value(element);
    return values.widget ? values.rect : element->geometry();
}

void Sheet::placesItself(QWidget* child) {
    child->setProperty(kPlacesItself, true);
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
    markCoveredBottoms(surface_);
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
        take(surface_->shownRect(i));
    for (QObject* child : surface_->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isHidden())
            take(w->geometry());
    }
    setExtent(QSize(right, bottom));
}

void Sheet::setPosition(int horizontal, int vertical) {
    ensureBuilt();
    horizontalScrollBar()->setValue(ZoomedLength(horizontal, shownZoom_));
    verticalScrollBar()->setValue(ZoomedLength(vertical, shownZoom_));
}

int Sheet::horizontalPosition() const {
    return PageLength(horizontalScrollBar()->value(), shownZoom_);
}

int Sheet::verticalPosition() const {
    return PageLength(verticalScrollBar()->value(), shownZoom_);
}

QSize Sheet::visiblePageSize() const {
    return QSize(PageLength(viewport()->width(), shownZoom_),
                 PageLength(viewport()->height(), shownZoom_));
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
            info.textColor = item.textColor;
            info.background = item.transparent
                                  ? surface_->palette().color(surface_->backgroundRole())
                                  : item.background;
            info.font = surface_->shownFont(entry.item);
        } else if (entry.widget) {
            info.rect = elementGeometry(entry.widget);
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
