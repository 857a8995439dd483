#include "ui/browser/BrowserEngine.h"

#include "platform/GraphicsDevice.h"
#include "ui/browser/ResScheme.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQuickWindow>

#include <iostream>
#include <unistd.h>

namespace mirtovan {
namespace {

void DisableSandboxForRoot() {
    if (::geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    std::cerr << "mirtovan: running as root, so the web engine's sandbox is turned off.\n";
}

// Adds switches after the ones the user gave the engine.
void AddEngineSwitches(const QByteArray& switches) {
    QByteArray all = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!all.isEmpty())
        all += ' ';
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", all + switches);
}

QtMessageHandler PreviousMessageHandler = nullptr;

// Without OpenGL, Qt and the engine say so on every start, as if something were wrong; here it is meant.
void QuietAboutMissingOpenGL(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        (message.startsWith(QLatin1String("QXcbIntegration: Cannot create platform OpenGL context")) ||
         message.startsWith(QLatin1String("No suitable graphics backend found"))))
        return;
    PreviousMessageHandler(type, context, message);
}

void DrawInSoftware() {
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    PreviousMessageHandler = qInstallMessageHandler(QuietAboutMissingOpenGL);
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    AddEngineSwitches("--disable-gpu");
}

} // namespace

void PrepareBrowserEngine() {
    DisableSandboxForRoot();
    RegisterResScheme();
    AddEngineSwitches("--process-per-site");
    if (OpenGLIsSoftwareOnly("/dev", qgetenv("LIBGL_ALWAYS_SOFTWARE").constData()))
        DrawInSoftware();
    else
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

} // namespace mirtovan
