// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Back and Forward over the places shown: the two buttons of the top strip,
// Alt+Left and Alt+Right, and the mouse's back and forward buttons. The
// history itself (core/PlaceHistory) knows nothing of widgets.

#include "Feature.h"
#include "core/PlaceHistory.h"

#include <QHash>

class Navigator;
class Notebook;
class TEx3DButton;
struct WindowParts;

class HistoryFeature : public Feature {
public:
    HistoryFeature(Navigator& navigator, const WindowParts& parts);

    const PlaceHistory& history() const { return history_; }
    // The page shown and its sheet's scroll place.
    VisitedPlace placeNow() const;
    // The place shown now is a new entry (after a place was shown by any
    // way but Back and Forward).
    void recordArrival();

    void placeLeaving() override;
    void placeShown(const QString& pageCode) override;

private:
    void goBack();
    void goForward();
    void showVisited(const VisitedPlace& place);
    void updateButtons();

    Navigator& navigator_;
    Notebook* pages_;
    const QHash<QString, Sheet*>& sheets_;
    TEx3DButton* back_ = nullptr;
    TEx3DButton* forward_ = nullptr;
    PlaceHistory history_;
    bool replaying_ = false; // Back or Forward is showing a place
};
