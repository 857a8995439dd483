// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/browser/BrowserWait.h"

#include "ui/browser/WebBrowser.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace mirtovan {

bool RunAndWaitForNavigateComplete(WebBrowser& browser, const std::function<void()>& action, int timeoutMs) {
    QEventLoop loop;
    bool completed = false;
    // The loop is the connection's context, and the lambda captures completed and loop by
    // reference.
    auto connection = QObject::connect(&browser, &WebBrowser::NavigateComplete, &loop, [&] {
        completed = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    action();
    // The action can emit NavigateComplete before it returns; checking completed here avoids
    // waiting out the whole timeout.
    if (!completed)
        loop.exec();
    // Done before the stack variables go away, so a later NavigateComplete reaches no dead lambda.
    QObject::disconnect(connection);
    return completed;
}

std::optional<QVariant> RunScriptAndWait(WebBrowser& browser, const QString& script, int timeoutMs) {
    // The answer may come after the wait gave up: it then goes to a loop that no longer exists.
    auto state = std::make_shared<std::optional<QVariant>>();
    QEventLoop loop;
    // The QPointer turns null once the loop is destroyed, so a late callback only stores into the
    // shared state.
    QPointer<QEventLoop> waiting(&loop);
    browser.RunScript(script, [state, waiting](const QVariant& result) {
        *state = result;
        if (waiting)
            waiting->quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!state->has_value())
        loop.exec();
    return *state;
}

QString SelectedText(WebBrowser& browser) {
    // A timeout gives an empty QVariant and so an empty string.
    return RunScriptAndWait(browser, QStringLiteral("window.getSelection().toString()"))
        .value_or(QVariant())
        .toString();
}

} // namespace mirtovan
