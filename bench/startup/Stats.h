// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Order statistics of a handful of timings or sizes: the benchmark reports a
// median and a spread, never a mean, since a shared machine gives outliers.

#include <vector>

struct Summary {
    int count = 0;
    double median = 0;
    double q1 = 0; // lower and upper quartile
    double q3 = 0;
    double min = 0;
    double max = 0;
};

// Quartiles by linear interpolation between the sorted values; an empty list
// gives an all-zero summary.
Summary Summarize(std::vector<double> values);
