// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RunningReader.h"

#include "data/ProductInfo.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace mirtovan {
namespace {

// How long a second start waits for the running reader's answer before it opens a window of its own.
constexpr int AnswerTimeoutMs = 5000;

QString BusName() {
    return QString::fromLatin1(DesktopFileName.data(), static_cast<qsizetype>(DesktopFileName.size()));
}

// The desktop's object path for the name: its dots become slashes.
QString ObjectPath() {
    return QLatin1Char('/') + BusName().replace(QLatin1Char('.'), QLatin1Char('/'));
}

} // namespace

bool RunningReader::Register() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.registerObject(ObjectPath(), this, QDBusConnection::ExportAllSlots))
        return false;
    // Taken only when free: a second reader must not queue for the name, nor take it over.
    if (bus.interface()->registerService(BusName(), QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement) ==
        QDBusConnectionInterface::ServiceRegistered)
        return true;
    bus.unregisterObject(ObjectPath());
    return false;
}

void RunningReader::Activate(const QVariantMap&) {
    BringToFront();
}

bool ActivateRunningReader() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(BusName(), ObjectPath(),
                                                       QStringLiteral("org.freedesktop.Application"),
                                                       QStringLiteral("Activate"));
    call << QVariantMap();
    return bus.call(call, QDBus::Block, AnswerTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

} // namespace mirtovan
