// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The zoom of the content pages: Ctrl+plus, Ctrl+minus, Ctrl+0 and Ctrl with
// the mouse wheel over a page. Every content sheet takes the zoom (one not on
// screen when it is next shown); the left panel, the title strip and the
// pages that are windows of their own (index, notes, dictionary, workbook)
// stay as they are. The steps and the scaling are in PageZoom.
#include "MainForm.h"

#include "NotesPage.h"
#include "PageZoom.h"
#include "Sheet.h"

#include <QApplication>
#include <QShortcut>

#include <array>
#include <QStatusBar>
#include <QWheelEvent>

namespace {

constexpr int kZoomMessageMs = 2000;

// Ctrl with the wheel over a zoomable sheet, whichever child of it is under
// the pointer (a memo would zoom its own text otherwise).
class WheelZoom : public QObject {
public:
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
        if (widget->window() != window_)
            return false;
        const Sheet* sheet = nullptr;
        for (QObject* o = widget; o && !sheet; o = o->parent())
            sheet = qobject_cast<const Sheet*>(o);
        if (!sheet || !zoomable_(sheet))
            return false;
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

void TMainForm::buildZoom() {
    const auto shortcut = [this](QKeySequence keys, std::function<void()> f) {
        auto* s = new QShortcut(keys, this);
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
            shortcut(k, [this] { setPageZoom(ZoomIn(pageZoom_)); });
    for (const QKeySequence& k : keys(Qt::Key_Minus))
        shortcut(k, [this] { setPageZoom(ZoomOut(pageZoom_)); });
    for (const QKeySequence& k : keys(Qt::Key_0))
        shortcut(k, [this] { setPageZoom(kNoZoom); });
    new WheelZoom(
        this, [this](const Sheet* s) { return zoomsWithPages(s); },
        [this](int steps) {
            int percent = pageZoom_;
            for (; steps > 0; --steps)
                percent = ZoomIn(percent);
            for (; steps < 0; ++steps)
                percent = ZoomOut(percent);
            setPageZoom(percent);
        });
}

bool TMainForm::zoomsWithPages(const Sheet* sheet) const {
    // The notes page's sheet is a strip of fixed width beside the notes.
    return sheet && !(notesPage_ && notesPage_->isAncestorOf(sheet));
}

void TMainForm::setPageZoom(int percent) {
    percent = ZoomFromSetting(percent);
    const bool changed = percent != pageZoom_;
    pageZoom_ = percent;
    for (Sheet* s : std::as_const(sheetOrder_))
        if (zoomsWithPages(s))
            s->setZoom(pageZoom_);
    if (changed && shown_)
        StatusBar1->showMessage(QStringLiteral("Zvětšení stránek %1 %").arg(pageZoom_),
                                kZoomMessageMs);
}
