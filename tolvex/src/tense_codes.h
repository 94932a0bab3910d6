// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The tense codes the library answers, in ascending order: first two digits
// the tense (11 past, 12 past perfect, 13 present, 14 present perfect,
// 15 future, 16 future perfect), last digit the variant (0 simple,
// 1 continuous, 2 simple passive, 3 continuous passive).
#pragma once

namespace tolvex {

inline constexpr int kTenseCodes[19] = {110, 111, 112, 113, 120, 121, 122, 130, 131, 132,
                                        133, 140, 141, 142, 150, 151, 152, 160, 161};

namespace detail {
// Index in kTenseCodes of every number from 110 to 161, -1 between the codes.
constexpr auto MakeTenseIndexTable() {
    struct Table {
        int index[52];
    } t{};
    for (int& i : t.index)
        i = -1;
    for (int i = 0; i < 19; ++i)
        t.index[kTenseCodes[i] - 110] = i;
    return t;
}
inline constexpr auto kTenseIndexTable = MakeTenseIndexTable();
} // namespace detail

// Index of a code in kTenseCodes, or -1.
constexpr int TenseIndex(int code) {
    return code < 110 || code > 161 ? -1 : detail::kTenseIndexTable.index[code - 110];
}

} // namespace tolvex
