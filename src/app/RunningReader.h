// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One reader per desktop session: the first start takes the application's name on the session bus and answers
// the desktop's Activate call there; a later start hands itself to it and ends, and the running reader comes
// to the front. Without a session bus every start opens its own window.

#include <QObject>
#include <QVariantMap>

#include <functional>
#include <utility>

namespace mirtovan {

// The object the running reader offers on the session bus, as the desktop's application interface.
class RunningReader : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    // What Activate does in this reader: bring its window to the front.
    explicit RunningReader(std::function<void()> activate) : BringToFront(std::move(activate)) {}

    // Takes the application's name on the session bus and offers this object under it; false when another
    // reader holds the name already (or there is no session bus).
    bool Register();

public slots:
    void Activate(const QVariantMap& platformData);

private:
    std::function<void()> BringToFront;
};

// Asks the reader holding the application's name on the session bus to come to the front; true when it
// answered.
bool ActivateRunningReader();

} // namespace mirtovan
