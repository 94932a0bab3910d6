// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Entry point of every widget test: a QApplication on the offscreen platform
// (unless the caller chose another), with the program's own default font so
// that measured text matches what users see.
#include <gtest/gtest.h>

#include "OffscreenApplication.h"

int main(int argc, char** argv) {
    OffscreenApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
