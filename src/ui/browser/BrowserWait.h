// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting on a browser's asynchronous answers with the event loop running, bounded by a timeout.

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace mirtovan {

class WebBrowser;

// Runs action (for example a Navigate or WriteDocument) and waits for the browser's next NavigateComplete.
// False when none came within timeoutMs.
bool RunAndWaitForNavigateComplete(WebBrowser& browser, const std::function<void()>& action,
                                   int timeoutMs = 10000);

// The result of a script run in the application's world; nullopt when none came within timeoutMs.
std::optional<QVariant> RunScriptAndWait(WebBrowser& browser, const QString& script, int timeoutMs = 10000);

// The text of the browser's current selection.
QString SelectedText(WebBrowser& browser);

} // namespace mirtovan
