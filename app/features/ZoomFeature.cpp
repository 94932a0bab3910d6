// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "ZoomFeature.h"

#include "PageCatalogue.h"
#include "PageZoom.h"
#include "Sheet.h"
#include "WindowParts.h"

#include <QApplication>
#include <QMainWindow>
#include <QShortcut>
#include <QStatusBar>
#include <QWheelEvent>

#include <array>

namespace {

// How long the status bar shows a new zoom, in milliseconds.
constexpr int kZoomMessageMs = 2000;

// Ctrl with the wheel over a zoomable sheet, whichever child of it is under
// the pointer (a memo would zoom its own text otherwise).
class WheelZoom : public QObject {
public:
    // Filtering every event in the application sees a wheel event before the widget under the
    // pointer handles it, so that widget neither scrolls nor zooms by it.
    WheelZoom(QWidget* window, std::function<bool(const Sheet*)> zoomable,
              std::function<void(int steps)> zoom)
        : QObject(window), window_(window), zoomable_(std::move(zoomable)), zoom_(std::move(zoom)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel || !watched->isWidgetType())
            return false;
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier))
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // Wheels in other top-level windows, such as dialogs, are left alone.
        if (widget->window() != window_)
            return false;
        const Sheet* sheet = nullptr;
        // Walks up the parents to the nearest sheet, so a widget nested several levels inside one
        // still finds it.
        for (QObject* o = widget; o && !sheet; o = o->parent())
            sheet = qobject_cast<const Sheet*>(o);
        if (!sheet || !zoomable_(sheet))
            return false;
        // pending_ keeps the rest that ZoomWheelSteps leaves over and feeds it into the next
        // event, so small turns add up to whole steps. The event is consumed even when no step
        // results.
        const WheelSteps turned = ZoomWheelSteps(pending_, wheel->angleDelta().y());
        pending_ = turned.rest;
        if (turned.steps != 0)
            zoom_(turned.steps);
        return true;
    }

private:
    QWidget* window_;
    std::function<bool(const Sheet*)> zoomable_;
    std::function<void(int)> zoom_;
    int pending_ = 0;
};

} // namespace

// Each shortcut is a window shortcut on the main window, so it works whichever child has the
// focus, on the main keys and the keypad alike. The wheel filter is owned by the window.
ZoomFeature::ZoomFeature(const WindowParts& parts)
    : Feature(parts.window), sheets_(*parts.sheetOrder), statusBar_(parts.statusBar) {
    const auto shortcut = [&parts, this](QKeySequence keys, std::function<void()> f) {
        auto* s = new QShortcut(keys, parts.window);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, std::move(f));
    };
    const auto keys = [](Qt::Key key) {
        // The main keyboard's key and the number pad's.
        return std::array{QKeySequence(Qt::ControlModifier | key),
                          QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, key))};
    };
    // Ctrl+= too: on many keyboards "+" is Shift with the "=" key.
    for (Qt::Key key : {Qt::Key_Plus, Qt::Key_Equal})
        for (const QKeySequence& k : keys(key))
            shortcut(k, [this] { setPageZoom(ZoomIn(zoom_)); });
    for (const QKeySequence& k : keys(Qt::Key_Minus))
        shortcut(k, [this] { setPageZoom(ZoomOut(zoom_)); });
    for (const QKeySequence& k : keys(Qt::Key_0))
        shortcut(k, [this] { setPageZoom(kNoZoom); });
    new WheelZoom(parts.window, &ZoomFeature::zoomsWithPages, [this](int steps) { zoomBy(steps); });
}

// Applies one ZoomIn or ZoomOut per step, starting from the current zoom, then sets the result
// once. Several wheel steps therefore give a single status message; for example, −2 applies
// ZoomOut twice.
void ZoomFeature::zoomBy(int steps) {
    int percent = zoom_;
    for (; steps > 0; --steps)
        percent = ZoomIn(percent);
    for (; steps < 0; ++steps)
        percent = ZoomOut(percent);
    setPageZoom(percent);
}

bool ZoomFeature::zoomsWithPages(const Sheet* sheet) {
    // The notes page's sheet is a strip of fixed width beside the notes.
    const PageRecord* record = sheet ? FindPageOfSheet(sheet->objectName()) : nullptr;
    // A sheet with no page record zooms; only a null sheet or one on a Notes page does not.
    return sheet && !(record && record->kind == PageKind::Notes);
}

// ZoomFromSetting turns the value into a valid step first. Every zoomable sheet is set, shown or
// not, so a hidden one is already right when next shown. The message appears only when the value
// changed after the window was shown, so calls made before that stay quiet.
void ZoomFeature::setPageZoom(int percent) {
    percent = ZoomFromSetting(percent);
    const bool changed = percent != zoom_;
    zoom_ = percent;
    for (Sheet* s : sheets_)
        if (zoomsWithPages(s))
            s->setZoom(zoom_);
    if (changed && shown_)
        statusBar_->showMessage(QStringLiteral("Zvětšení stránek %1 %").arg(zoom_), kZoomMessageMs);
}
