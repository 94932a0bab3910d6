// Entry point of every widget test: a QApplication on the offscreen platform
// (unless the caller chose another), with the program's own default font so
// that measured text matches what users see.
#include <gtest/gtest.h>

#include "ProgramFont.h"

#include <QApplication>
#include <QFont>

#include <cstdlib>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QApplication::setFont(ProgramFont());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
