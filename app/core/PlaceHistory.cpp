// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "PlaceHistory.h"

void PlaceHistory::visit(const VisitedPlace& place) {
    // Equality covers the page and both scroll values, so the same page scrolled elsewhere becomes
    // a new entry.
    if (const VisitedPlace* now = current(); now && *now == place)
        return;
    entries_.erase(entries_.begin() + (current_ + 1), entries_.end());
    entries_.push_back(place);
    // Trims from the front: 101 entries lose the oldest one.
    if (int(entries_.size()) > kMaxEntries)
        entries_.erase(entries_.begin(), entries_.end() - kMaxEntries);
    current_ = int(entries_.size()) - 1;
}

void PlaceHistory::updateCurrent(const VisitedPlace& place) {
    // Ignored when the history is empty or the current entry is another page.
    if (current_ >= 0 && entries_[current_].page == place.page)
        entries_[current_] = place;
}

std::optional<VisitedPlace> PlaceHistory::back() {
    if (!canGoBack())
        return std::nullopt;
    // Moves current_ first, then returns a copy of the entry it now points to.
    return entries_[--current_];
}

std::optional<VisitedPlace> PlaceHistory::forward() {
    if (!canGoForward())
        return std::nullopt;
    return entries_[++current_];
}

const VisitedPlace* PlaceHistory::current() const {
    return current_ >= 0 ? &entries_[current_] : nullptr;
}
