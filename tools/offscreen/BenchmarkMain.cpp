// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "OffscreenApplication.h"

#include <benchmark/benchmark.h>

int RunBenchmarks(int argc, char** argv, int (*prepare)()) {
    // The application comes first, so prepare and every benchmark run with the offscreen platform
    // and the program font.
    OffscreenApplication app(argc, argv);
    if (prepare)
        if (const int code = prepare())
            return code;
    // Initialize sees the arguments Qt leaves after taking its own.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
