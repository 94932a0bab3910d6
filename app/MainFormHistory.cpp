// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Back and Forward over the places shown: the two buttons of the top strip,
// Alt+Left and Alt+Right, and the mouse's back and forward buttons. The
// history itself (core/PlaceHistory) knows nothing of widgets.
#include "MainForm.h"

#include "Ex3DButton.h"
#include "Notebook.h"
#include "Sheet.h"

#include <QApplication>
#include <QMouseEvent>
#include <QShortcut>

namespace {

// The mouse's side buttons anywhere in the window, whichever child is under
// the pointer (lists and sheets take every press they get).
class SideButtons : public QObject {
public:
    SideButtons(QWidget* window, std::function<void()> back, std::function<void()> forward)
        : QObject(window), window_(window), back_(std::move(back)), forward_(std::move(forward)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
            return false;
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() != window_)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::BackButton) {
            back_();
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

void TMainForm::buildHistory() {
    auto* back = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    back->setContext(Qt::WindowShortcut);
    connect(back, &QShortcut::activated, this, [this] { BackButtonClick(); });
    auto* forward = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this);
    forward->setContext(Qt::WindowShortcut);
    connect(forward, &QShortcut::activated, this, [this] { ForwardButtonClick(); });
    new SideButtons(this, [this] { BackButtonClick(); }, [this] { ForwardButtonClick(); });
    updateHistoryButtons();
}

VisitedPlace TMainForm::placeNow() const {
    VisitedPlace place;
    place.page = Pages->activePageCaption();
    // A sheet not built yet was never scrolled.
    if (const Sheet* s = sheets_.value(place.page); s && s->isBuilt()) {
        place.horizontal = s->horizontalPosition();
        place.vertical = s->verticalPosition();
    }
    return place;
}

void TMainForm::recordLeaving() {
    history_.updateCurrent(placeNow());
}

void TMainForm::recordArrival() {
    history_.visit(placeNow());
    updateHistoryButtons();
}

void TMainForm::showVisited(const VisitedPlace& place) {
    if (!FindPage(place.page))
        return;
    Pages->setActivePage(place.page);
    FollowPlace(place.page);
    if (Sheet* s = sheets_.value(place.page)) {
        s->ensureBuilt();
        for (QWidget* w = s; w && w != Pages; w = w->parentWidget())
            ApplyPendingGeometry(w);
        s->setPosition(place.horizontal, place.vertical);
    }
    focusVerbFieldOn(place.page);
    updateHistoryButtons();
}

void TMainForm::BackButtonClick() {
    recordLeaving();
    if (const std::optional<VisitedPlace> place = history_.back())
        showVisited(*place);
}

void TMainForm::ForwardButtonClick() {
    recordLeaving();
    if (const std::optional<VisitedPlace> place = history_.forward())
        showVisited(*place);
}

void TMainForm::updateHistoryButtons() {
    if (BackButton)
        BackButton->setEnabled(history_.canGoBack());
    if (ForwardButton)
        ForwardButton->setEnabled(history_.canGoForward());
}
