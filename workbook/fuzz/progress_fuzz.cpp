// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// libFuzzer target for the progress file's reading: any bytes either are
// refused or give a progress that is written and read back the same, with
// nothing dropped the second time, and that merged with itself stays the same.
//
//   build-fuzz/bin/progress_fuzz -max_total_time=60   (configured as tools/fuzz.sh does)

#include "ProgressFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    int dropped = 0;
    const auto progress = ProgressFromJson(bytes, &dropped);
    if (!progress)
        return 0;
    const QByteArray written = ProgressToJson(*progress);
    int droppedAgain = 0;
    const auto again = ProgressFromJson(written, &droppedAgain);
    if (!again || droppedAgain != 0 || ProgressToJson(*again) != written)
        std::abort();
    if (ProgressToJson(MergeProgress(*progress, *progress)) != written)
        std::abort();
    return 0;
}
