// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "Stats.h"

#include <algorithm>

namespace {

// Needs a non-empty sorted list; Summarize returns early on empty input, so sorted.size() - 1
// cannot wrap.
double quantile(const std::vector<double>& sorted, double q) {
    // Four values with q = 0.5 give place 1.5, so the result lies halfway between sorted[1] and
    // sorted[2].
    const double place = q * double(sorted.size() - 1);
    const auto below = std::size_t(place);
    // The clamp keeps above in range when place is the last index, as with a single value.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double fraction = place - double(below);
    return sorted[below] + (sorted[above] - sorted[below]) * fraction;
}

} // namespace

Summary Summarize(std::vector<double> values) {
    Summary s;
    if (values.empty())
        return s;
    // The quantiles, min and max all read this sorted copy, which was taken by value.
    std::sort(values.begin(), values.end());
    s.count = int(values.size());
    s.median = quantile(values, 0.5);
    s.q1 = quantile(values, 0.25);
    s.q3 = quantile(values, 0.75);
    s.min = values.front();
    s.max = values.back();
    return s;
}
