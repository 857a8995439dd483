// Browser tests run on the real web engine with the offscreen platform.

#include "ResScheme.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <unistd.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); // the engine's sandbox refuses to start as root
    mirtovan::RegisterResScheme();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
