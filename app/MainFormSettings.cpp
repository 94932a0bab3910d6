// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The window's remembered state: read before the window is first shown,
// applied as it is shown, written when it closes. A file that is missing,
// damaged or unreadable is ignored (the window starts as on its first run:
// maximised, on page "10"); one that cannot be written is only reported
// on the status bar, never stopping the close. The remembered rectangle is
// fitted to the screens there are.
#include "MainForm.h"

#include "Composition.h"
#include "HistoryFeature.h"
#include "Notebook.h"
#include "Sheet.h"
#include "ZoomFeature.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>

void TMainForm::setRememberedStatePath(const QString& path) {
    statePath_ = path;
    remembered_ = ReadRememberedState(path);
}

void TMainForm::showAsRemembered() {
    // A rectangle from another screen setup (or a damaged file) is brought
    // onto a screen there is now.
    if (remembered_ && remembered_->geometry.isValid()) {
        QList<QRect> screens;
        if (QScreen* primary = QGuiApplication::primaryScreen())
            screens << primary->availableGeometry();
        for (QScreen* screen : QGuiApplication::screens())
            if (screen != QGuiApplication::primaryScreen())
                screens << screen->availableGeometry();
        remembered_->geometry = FitToScreens(remembered_->geometry, screens);
    }
    if (remembered_ && !remembered_->maximised && remembered_->geometry.isValid()) {
        setGeometry(remembered_->geometry);
        show();
        return;
    }
    if (remembered_ && remembered_->geometry.isValid())
        setGeometry(remembered_->geometry); // where it goes when un-maximised
    showMaximized();
}

RememberedState TMainForm::stateNow() const {
    RememberedState state;
    state.geometry = normalGeometry();
    state.maximised = isMaximized();
    state.contentsVisible = !PanelTopic->isHidden();
    state.contentsWidth = state.contentsVisible ? splitter_->sizes().value(0) : contentsWidth_;
    const VisitedPlace place = features_->history->placeNow();
    state.page = place.page;
    state.horizontal = place.horizontal;
    state.vertical = place.vertical;
    state.zoom = features_->zoom->pageZoom();
    return state;
}

void TMainForm::applyRememberedState() {
    if (!remembered_)
        return;
    const RememberedState state = *std::exchange(remembered_, std::nullopt);
    if (state.contentsWidth > 0) {
        contentsWidth_ = state.contentsWidth;
        const int total = splitter_->width();
        splitter_->setSizes({state.contentsWidth, std::max(total - state.contentsWidth, 1)});
    }
    if (!state.contentsVisible)
        HideTopicBtnClick();
    features_->zoom->setPageZoom(state.zoom);
    if (state.page.isEmpty() || !FindPage(state.page))
        return;
    showPlace({state.page, std::nullopt});
    if (Sheet* s = pageSheet(state.page)) {
        ApplyPendingGeometryUpTo(s, Pages);
        s->setPosition(state.horizontal, state.vertical);
        features_->history->recordArrival();
    }
}

void TMainForm::writeRememberedState() {
    if (statePath_.isEmpty())
        return;
    if (const Result<Done, QString> written = WriteRememberedState(statePath_, stateNow());
        !written)
        statusBar_->showMessage(written.error());
}
