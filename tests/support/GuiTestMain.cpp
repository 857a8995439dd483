// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the GUI test programs: a real QApplication (offscreen unless the caller chose a platform), and,
// for tests on the web engine (MIRTOVAN_TEST_WEB_ENGINE), the engine prepared before it exists, as the
// program does.

#include <QApplication>

#include <gtest/gtest.h>

#ifdef MIRTOVAN_TEST_WEB_ENGINE
#include "ui/browser/BrowserEngine.h"
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Windows are real but need no display: offscreen unless the caller chose a platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef MIRTOVAN_TEST_WEB_ENGINE
    mirtovan::PrepareBrowserEngine();
#endif
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
