// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/browser/BrowserEngine.h"

#include "platform/GraphicsDevice.h"
#include "ui/browser/ResScheme.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQuickWindow>

#include <iostream>
#include <map>
#include <optional>
#include <unistd.h>

namespace mirtovan {
namespace {

void DisableSandboxForRoot() {
    if (::geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    std::cerr << "mirtovan: running as root, so the web engine's sandbox is turned off.\n";
}

// The variables set here for Qt and the engine, with what they held before (nullopt: unset). The programs the
// reader starts for the user (mail composer, opener) get them back as they were.
std::map<QByteArray, std::optional<QByteArray>>& ChangedVariables() {
    static std::map<QByteArray, std::optional<QByteArray>> variables;
    return variables;
}

void SetForThisProcess(const char* name, const QByteArray& value) {
    if (!ChangedVariables().contains(name))
        ChangedVariables()[name] =
            qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
    qputenv(name, value);
}

// Adds switches after the ones the user gave the engine.
void AddEngineSwitches(const QByteArray& switches) {
    QByteArray all = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!all.isEmpty())
        all += ' ';
    SetForThisProcess("QTWEBENGINE_CHROMIUM_FLAGS", all + switches);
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
        SetForThisProcess("QT_XCB_GL_INTEGRATION", "none");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    AddEngineSwitches("--disable-gpu");
}

// This engine version builds the pages' accessibility tree on Linux only with this variable set; with it, the
// tree follows Qt's accessibility, which is on while the desktop runs a screen reader or another assistive
// tool, and costs nothing otherwise.
void LetScreenReadersReadPages() {
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        SetForThisProcess("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
}

} // namespace

void PrepareBrowserEngine() {
    DisableSandboxForRoot();
    LetScreenReadersReadPages();
    RegisterResScheme();
    AddEngineSwitches("--process-per-site");
    if (OpenGLIsSoftwareOnly("/dev", qgetenv("LIBGL_ALWAYS_SOFTWARE").constData()))
        DrawInSoftware();
    else
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void HandBackEnvironment() {
    for (const auto& [name, value] : ChangedVariables()) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
    ChangedVariables().clear();
}

} // namespace mirtovan
