// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Back and Forward over the places a reader has seen: the page and where it
// was scrolled to when the reader left it. No widgets: the window tells the
// history what it shows and asks it where to go back to.

#include <QString>

#include <optional>
#include <vector>

struct VisitedPlace {
    QString page;       // page code, as the catalogue has it
    int horizontal = 0; // scroll positions of the page's sheet (0 without one)
    int vertical = 0;
    friend bool operator==(const VisitedPlace&, const VisitedPlace&) = default;
};

class PlaceHistory {
public:
    static constexpr int kMaxEntries = 100;

    // A place shown by a way other than Back and Forward: it becomes the
    // current entry, the entries after the old current one are dropped, and
    // past kMaxEntries the oldest goes. The current place again adds nothing.
    void visit(const VisitedPlace& place);

    // The reader scrolled the current place: Back returns to where they left it.
    void updateCurrent(const VisitedPlace& place);

    bool canGoBack() const { return current_ > 0; }
    bool canGoForward() const { return current_ + 1 < int(entries_.size()); }

    // The entry before (after) the current one, which becomes the current
    // one; nothing at either end.
    std::optional<VisitedPlace> back();
    std::optional<VisitedPlace> forward();

    const VisitedPlace* current() const;
    int size() const { return int(entries_.size()); }
    int currentIndex() const { return current_; }

private:
    std::vector<VisitedPlace> entries_;
    int current_ = -1;
};
