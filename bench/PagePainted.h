// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one end point of a page's display for both sides of display_bench, the reader and display_floor: the
// first frame drawn after the finished load. Once the load has finished, a script in the application's own
// script world waits for the next animation frame and, by a message to itself, for the end of the task that
// draws it (the renderer's paint of that frame, handed to its compositor), then sets the document's title to
// a mark; the mark reaching the view ends the wait. The raster of that frame and its drawing into the Qt
// window come after it (a few milliseconds here) on both sides alike, and are not counted. With pages' own
// scripts off, as the reader has them, the engine runs no timers in that world, but animation frames and
// messages it does. Only Qt.

#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <chrono>
#include <stdexcept>
#include <string>

namespace mirtovan::bench {

// Runs the loop until done quits it; throws when that takes longer than half a minute.
template <typename Connect> void WaitFor(const char* what, Connect connect) {
    QEventLoop loop;
    const QMetaObject::Connection connection = connect(loop);
    QTimer::singleShot(30000, &loop, [&] { loop.exit(1); });
    const int code = loop.exec();
    QObject::disconnect(connection);
    if (code != 0)
        throw std::runtime_error(std::string(what) + " did not come");
}

// Seconds from request() to the page painted; loaded is the signal of emitter that tells the load has
// finished and the document is in place.
template <typename Emitter, typename Signal, typename Request>
double SecondsToPaint(QWebEnginePage& page, Emitter& emitter, Signal loaded, Request request) {
    static int paints = 0;
    const QString mark = QStringLiteral("painted %1").arg(++paints);
    const auto start = std::chrono::steady_clock::now();
    request();
    WaitFor("the load's end", [&](QEventLoop& loop) {
        return QObject::connect(&emitter, loaded, &loop, [&] { loop.quit(); });
    });
    page.runJavaScript(QStringLiteral("requestAnimationFrame(() => { const channel = new MessageChannel();"
                                      " channel.port1.onmessage = () => { document.title = '%1'; };"
                                      " channel.port2.postMessage(0); });")
                           .arg(mark),
                       QWebEngineScript::ApplicationWorld);
    WaitFor("the paint", [&](QEventLoop& loop) {
        return QObject::connect(&page, &QWebEnginePage::titleChanged, &loop, [&](const QString& title) {
            if (title == mark)
                loop.quit();
        });
    });
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace mirtovan::bench
