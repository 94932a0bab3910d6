// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "HistoryFeature.h"

#include "Ex3DButton.h"
#include "Icon.h"
#include "Navigator.h"
#include "Notebook.h"
#include "Sheet.h"
#include "WindowParts.h"

#include <QApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <QShortcut>

namespace {

// The mouse's side buttons anywhere in the window, whichever child is under
// the pointer (lists and sheets take every press they get).
class SideButtons : public QObject {
public:
    // Owned by the window through the QObject parent. The filter is installed on the whole
    // application, so it sees every press before the widget under the pointer does.
    SideButtons(QWidget* window, std::function<void()> back, std::function<void()> forward)
        : QObject(window), window_(window), back_(std::move(back)), forward_(std::move(forward)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Everything but mouse presses on widgets passes through untouched.
        if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
            return false;
        const auto* widget = static_cast<QWidget*>(watched);
        // Presses in any other top-level window, such as a dialog, are left alone.
        if (widget->window() != window_)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::BackButton) {
            back_();
            // Returning true consumes the press, so the child under the pointer never receives it.
            return true;
        }
        if (mouse->button() == Qt::ForwardButton) {
            forward_();
            return true;
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> back_;
    std::function<void()> forward_;
};

} // namespace

HistoryFeature::HistoryFeature(Navigator& navigator, const WindowParts& parts)
    : Feature(parts.window), navigator_(navigator), pages_(parts.pages), sheets_(*parts.sheets) {
    back_ = AddTopStripButton(parts.topStrip, parts.icons, "BackButton", 85, Icon::Back,
                              QStringLiteral("Zpět (Alt+šipka vlevo)"));
    forward_ = AddTopStripButton(parts.topStrip, parts.icons, "ForwardButton", 110, Icon::Forward,
                                 QStringLiteral("Vpřed (Alt+šipka vpravo)"));
    connect(back_, &TEx3DButton::clicked, this, &HistoryFeature::goBack);
    connect(forward_, &TEx3DButton::clicked, this, &HistoryFeature::goForward);
    auto* back = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), parts.window);
    // WindowShortcut makes the key work while any widget of the window has focus.
    back->setContext(Qt::WindowShortcut);
    connect(back, &QShortcut::activated, this, &HistoryFeature::goBack);
    auto* forward = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), parts.window);
    forward->setContext(Qt::WindowShortcut);
    connect(forward, &QShortcut::activated, this, &HistoryFeature::goForward);
    // The filter is parented to the window, so its lifetime follows the window's.
    new SideButtons(parts.window, [this] { goBack(); }, [this] { goForward(); });
    // Sets the buttons from the history's state before anything has been visited.
    updateButtons();
}

VisitedPlace HistoryFeature::placeNow() const {
    VisitedPlace place;
    place.page = pages_->activePageCaption();
    // A sheet not built yet was never scrolled.
    if (const Sheet* s = sheets_.value(place.page); s && s->isBuilt()) {
        place.horizontal = s->horizontalPosition();
        place.vertical = s->verticalPosition();
    }
    return place;
}

void HistoryFeature::placeLeaving() {
    // Before another place is shown: the current entry keeps the scroll place.
    if (!replaying_)
        history_.updateCurrent(placeNow());
}

void HistoryFeature::placeShown(const QString&) {
    // Skipped while replaying, so showing a remembered place is not recorded as a new visit.
    if (!replaying_)
        recordArrival();
}

void HistoryFeature::recordArrival() {
    history_.visit(placeNow());
    updateButtons();
}

void HistoryFeature::showVisited(const VisitedPlace& place) {
    // A remembered page that FindPage no longer finds is skipped and the buttons are left as they
    // were.
    if (!FindPage(place.page))
        return;
    // The flag is held around showPlace, which is the span in which placeLeaving and placeShown
    // must ignore the move.
    replaying_ = true;
    navigator_.showPlace({place.page, std::nullopt});
    replaying_ = false;
    if (Sheet* s = sheets_.value(place.page)) {
        // The sheet is built and its pending geometry applied before setPosition, in that order.
        s->ensureBuilt();
        ApplyPendingGeometryUpTo(s, pages_);
        s->setPosition(place.horizontal, place.vertical);
    }
    updateButtons();
}

void HistoryFeature::goBack() {
    // The current entry's scroll place is saved first, so coming back to it later restores it.
    placeLeaving();
    if (const std::optional<VisitedPlace> place = history_.back())
        showVisited(*place);
}

void HistoryFeature::goForward() {
    placeLeaving();
    if (const std::optional<VisitedPlace> place = history_.forward())
        showVisited(*place);
}

void HistoryFeature::updateButtons() {
    back_->setEnabled(history_.canGoBack());
    forward_->setEnabled(history_.canGoForward());
}
