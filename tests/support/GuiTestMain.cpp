// The main of the GUI test programs: a real QApplication (offscreen unless the caller chose a platform), and,
// for tests on the web engine (MIRTOVAN_TEST_WEB_ENGINE), the res scheme registered before it exists, as the
// program does.

#include <QApplication>

#include <gtest/gtest.h>

#ifdef MIRTOVAN_TEST_WEB_ENGINE
#include "ui/browser/ResScheme.h"

#include <unistd.h>
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Windows are real but need no display: offscreen unless the caller chose a platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef MIRTOVAN_TEST_WEB_ENGINE
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); // the engine's sandbox refuses to start as root
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    mirtovan::RegisterResScheme();
#endif
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
