// The tense codes the library answers, in ascending order: first two digits
// the tense (11 past, 12 past perfect, 13 present, 14 present perfect,
// 15 future, 16 future perfect), last digit the variant (0 simple,
// 1 continuous, 2 simple passive, 3 continuous passive).
#pragma once

namespace tolvex {

inline constexpr int kTenseCodes[19] = {110, 111, 112, 113, 120, 121, 122, 130, 131, 132,
                                        133, 140, 141, 142, 150, 151, 152, 160, 161};

// Index of a code in kTenseCodes, or -1.
constexpr int TenseIndex(int code) {
    for (int i = 0; i < 19; ++i)
        if (kTenseCodes[i] == code)
            return i;
    return -1;
}

} // namespace tolvex
