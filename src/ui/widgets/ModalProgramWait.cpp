// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ModalProgramWait.h"

#include "platform/DesktopProgram.h"

#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace mirtovan {
namespace {

// How often the child is asked whether it has ended.
constexpr int PollMs = 20;

} // namespace

int WaitWithWindowsBlocked(pid_t child) {
    // An application-modal window that is never put on the screen: while it is shown, Qt blocks input to
    // every other window, as it does for a modal dialog (and as it does for a native dialog's stand-in).
    QWidget blocker;
    blocker.setAttribute(Qt::WA_DontShowOnScreen);
    blocker.setWindowModality(Qt::ApplicationModal);
    blocker.show();

    std::optional<int> result = ProgramResultIfEnded(child);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        result = ProgramResultIfEnded(child);
        if (result)
            loop.quit();
    });
    if (!result) {
        poll.start(PollMs);
        loop.exec();
    }
    if (!result) {
        // The application is quitting: the program carries on on its own and is reaped when it ends.
        ReleaseProgram(child);
        return 0;
    }
    return *result;
}

} // namespace mirtovan
