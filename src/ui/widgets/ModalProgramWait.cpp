// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ModalProgramWait.h"

#include "platform/DesktopProgram.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace mirtovan {
namespace {

// How often the child is asked whether it has ended.
constexpr int PollMs = 20;

// The child's result; 0 when the time limit passed (or the application is quitting) first, the program then
// carrying on on its own, to be reaped when it ends.
int WaitBlocked(pid_t child, std::optional<int> timeLimitMs, QWidget& window) {
    const QPointer<QWidget> active = window.window();
    std::optional<int> result = ProgramResultIfEnded(child);
    {
        // An application-modal window that is never put on the screen: while it is shown, Qt blocks input
        // to every other window, as it does for a modal dialog (and as it does for a native dialog's
        // stand-in).
        QWidget blocker;
        blocker.setAttribute(Qt::WA_DontShowOnScreen);
        blocker.setWindowModality(Qt::ApplicationModal);
        blocker.show();

        QEventLoop loop;
        QTimer poll;
        QElapsedTimer waited;
        waited.start();
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            result = ProgramResultIfEnded(child);
            if (result || (timeLimitMs && waited.elapsed() >= *timeLimitMs))
                loop.quit();
        });
        if (!result) {
            poll.start(PollMs);
            loop.exec();
        }
    }
    // The blocker leaves no window active behind it: the one the user was in gets its keys back.
    if (active && active->isVisible() && QApplication::activeWindow() != active) {
        QApplication::setActiveWindow(active);
        active->activateWindow();
    }
    if (!result) {
        ReleaseProgram(child);
        return 0;
    }
    return *result;
}

} // namespace

int WaitWithWindowsBlocked(pid_t child, QWidget& window) {
    return WaitBlocked(child, std::nullopt, window);
}

int WaitBrieflyWithWindowsBlocked(pid_t child, int timeLimitMs, QWidget& window) {
    return WaitBlocked(child, timeLimitMs, window);
}

} // namespace mirtovan
